// Moves a window that has no title bar when the player drags any part of it
// with the left button, and keeps it whole on the screen it is dragged to. A
// press without a drag goes on to the part pressed, so its clicks still work.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace vantor {

// Where a window of that place and size stands wholly on the screen's room,
// moved as little as it can be; one larger than the room keeps its top left
// corner in it.
QPoint keptOnScreen(QRect window, QRect room);

class WindowDragger : public QObject {
    Q_OBJECT
public:
    explicit WindowDragger(QWidget *window);

    // Dragging this part of the window moves the window.
    void dragBy(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::optional<QPoint> m_pressedAt; // where the left button went down, on the screen
    QPoint m_grabbedAt;                // that point in the window
    bool m_dragging = false;
};

} // namespace vantor
