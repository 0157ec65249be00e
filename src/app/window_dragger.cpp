/*
 * Moves a frameless window when any watched part of it is dragged with the left button. The
 * dragger filters events on the window and on every part passed to dragBy. A left press records
 * the screen point and its offset into the window. Moves beyond the platform's start-drag distance
 * place the window at the cursor minus that offset, clamped by keptOnScreen. A release ends the
 * drag and swallows the release only if a drag took place.
 */
#include "app/window_dragger.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace vantor {

QPoint keptOnScreen(QRect window, QRect room)
{
    // Clamped on each axis: a 200-wide window at left 1900 in a room spanning 0 to 1919 gets
    // min(1900, 1720) = 1720. One wider than the room gets a value below room.left(), which the
    // max raises back to the room's left edge.
    const int x = std::max(room.left(), std::min(window.left(), room.right() + 1 - window.width()));
    const int y = std::max(room.top(), std::min(window.top(), room.bottom() + 1 - window.height()));
    return {x, y};
}

WindowDragger::WindowDragger(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    dragBy(window);
}

void WindowDragger::dragBy(QWidget *part)
{
    part->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            m_pressedAt = press->globalPosition().toPoint();
            // The offset lets the window follow the point that was grabbed instead of snapping its
            // corner to the cursor.
            m_grabbedAt = *m_pressedAt - m_window->pos();
            m_dragging = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressedAt || !(move->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = move->globalPosition().toPoint();
        // The threshold applies only before the drag begins; once dragging, every move counts.
        if (!m_dragging && (at - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_dragging = true;
        const QScreen *screen = QGuiApplication::screenAt(at);
        // screenAt gives null between screens, so the window's own screen is used instead.
        const QRect room = (screen ? screen : m_window->screen())->availableGeometry();
        m_window->move(keptOnScreen(QRect(at - m_grabbedAt, m_window->size()), room));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragged = m_dragging;
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressedAt.reset();
            m_dragging = false;
        }
        // Swallowing the release after a drag keeps the pressed part from seeing a click.
        return dragged; // the end of a drag is no click
    }
    default:
        return false;
    }
}

} // namespace vantor
