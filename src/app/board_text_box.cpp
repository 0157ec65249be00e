#include "app/board_text_box.h"

#include "app/board_text_box_accessible.h"
#include "board/text_contrast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace vantor {

BoardTextBox::BoardTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(boardTextBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    connect(this, &QLineEdit::textEdited, this, &BoardTextBox::edited);
}

void BoardTextBox::typeIn(const QString &text)
{
    if (!isEnabled() || isReadOnly() || text == this->text())
        return;
    setText(text);
    emit edited(this->text());
}

QRect BoardTextBox::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Measured from the caret, the one place a line edit tells where its text lies.
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
                     - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(mapToGlobal(QPoint(left, caret.top())),
                 QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()));
}

void BoardTextBox::display(const BoxView &view)
{
    showText(view.text);
    // Qt would pass the focus of a greyed-out box on down the tab chain, where a
    // stray key edits whatever comes next: what holds the box takes it instead,
    // also while a notice has the keyboard and will hand it back.
    if (!view.enabled && window()->focusWidget() == this)
        parentWidget()->setFocus();
    setEnabled(view.enabled);
    if (toolTip() != view.tooltip)
        setToolTip(view.tooltip);
    if (view.cue != m_cue)
        showCue(view.cue);
}

// The board may keep less than was typed (a control character, half of a
// character pair): the box shows what it kept. Whatever was dropped came in
// at the caret, after which the text is the board's already, so the caret
// keeps its distance from the end.
void BoardTextBox::showText(const QString &text)
{
    if (this->text() == text)
        return;
    const qsizetype fromEnd = this->text().size() - cursorPosition();
    setText(text);
    if (hasFocus())
        setCursorPosition(int(qBound<qsizetype>(0, text.size() - fromEnd, text.size())));
}

void BoardTextBox::showCue(TextCue cue)
{
    m_cue = cue;
    // Only the weight and the slant are the cue's: the rest of the font is
    // inherited, so the box follows its parent's font as the board scales.
    QFont face;
    face.setBold(cue == TextCue::Armed);
    face.setItalic(cue == TextCue::Pending);
    if (face.bold() != font().bold() || face.italic() != font().italic())
        setFont(face);
    keepRoomForTheSign();
    if (cue == TextCue::Pending || cue == TextCue::Unreadable) {
        QPalette ink = palette();
        ink.setColor(QPalette::Text, QColor(cue == TextCue::Pending ? PendingTextColour : UnreadableTextColour));
        setPalette(ink);
    } else {
        setPalette(QPalette()); // back to what the box inherits
    }
}

void BoardTextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_cue != TextCue::Unreadable)
        return;
    // A warning sign in the room kept free left of the text: the cue does not
    // rest on its colour alone.
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    const qreal side = textMargins().left() - 2;
    const QRectF sign(room.left() + 1, room.center().y() - side * 0.45 + 0.5, side, side * 0.9);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    painter.drawPolygon(QPolygonF{QPointF(sign.center().x(), sign.top()), sign.bottomRight(), sign.bottomLeft()});
    painter.setBrush(palette().color(QPalette::Base));
    const qreal stroke = qMax(1.0, side / 8);
    painter.drawRect(QRectF(sign.center().x() - stroke / 2, sign.top() + sign.height() * 0.35, stroke, sign.height() * 0.33));
    painter.drawRect(QRectF(sign.center().x() - stroke / 2, sign.bottom() - stroke * 1.6, stroke, stroke));
}

void BoardTextBox::keepRoomForTheSign()
{
    const int room = m_cue == TextCue::Unreadable ? qRound(fontMetrics().height() * 0.8) + 2 : 0;
    if (textMargins().left() != room)
        setTextMargins(room, 0, 0, 0);
}

void BoardTextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return QLineEdit::focusInEvent(event);
    // A line edit selects its text as Tab brings the focus in, and Qt tells a
    // reader of the focus only afterwards: Orca would speak the selected text
    // alone, then the box with its text again. Selected once the focus is
    // told, the text is heard once, with the box.
    QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}

bool BoardTextBox::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        keepRoomForTheSign(); // the sign grows and shrinks with the board's scale
    if (event->type() == QEvent::ShortcutOverride) {
        const auto pressed = static_cast<QKeyEvent *>(event)->keyCombination();
        if (pressed == ResetKey || pressed == DisplaySwitchKey || pressed == CopyReportKey
            || pressed == UndoKey) {
            event->ignore(); // left to the window's shortcut
            return true;
        }
    }
    return QLineEdit::event(event);
}

} // namespace vantor
