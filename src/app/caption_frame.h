// A frame with its caption in the border and nothing of its own to press.
// Qt's frame takes the keys that press a button (Space, and under GNOME's
// theme Return and Enter too) for a check box in its title, which it has
// none of: Return in the chooser's lists would never reach ＯＫ.
#pragma once

#include <QEvent>
#include <QGroupBox>

namespace vantor {

class CaptionFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return QWidget::event(event); // left to the dialog around it
        return QGroupBox::event(event);
    }
};

} // namespace vantor
