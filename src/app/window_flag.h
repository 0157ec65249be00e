// Sets a flag of a top-level window that may already be on screen.
// QWidget::setWindowFlags would hide the window and create it afresh: it would
// flicker, and a window manager may put it somewhere else. The live window
// takes the flag in place; the widget is only told what it now is.
#pragma once

#include <QWidget>
#include <QWindow>

namespace vantor {

inline void setWindowFlagInPlace(QWidget &window, Qt::WindowType flag, bool on)
{
    const Qt::WindowFlags flags = window.windowFlags().setFlag(flag, on);
    window.overrideWindowFlags(flags);
    if (QWindow *live = window.windowHandle())
        live->setFlags(flags);
}

} // namespace vantor
