/*
 * Gives each board box an accessibility interface of its own, which the factory function at the
 * end builds when Qt asks for an object whose class name is the box's. Every read goes to the
 * box's text, caret and selection as they are at that moment, so a reader stays in step with the
 * widget. Every write ends in the box's typeIn, whether it comes through setText on the Value or
 * through insertText, deleteText or replaceText. A tool's change is therefore reported as an edit,
 * and it does nothing on a greyed-out or read-only box, or when the text is unchanged.
 */
#include "app/board_text_box_accessible.h"

#include "app/board_text_box.h"

#include <QAccessibleWidget>

namespace vantor {

namespace {

// Qt's own accessible for a line edit reports each character as a run of text
// attributes of its own, empty at that: Orca builds the line it speaks from
// those runs and drops the last character ("00:0" for "00:04", nothing for
// "0"). Text written through this interface is the player's typing.
class BoardTextBoxAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit BoardTextBoxAccessible(BoardTextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // The cast holds because the factory builds this interface only for objects that report the
    // box's class name.
    BoardTextBox *box() const { return static_cast<BoardTextBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The Value is the box's text as shown; its name, description and other texts stay as the
        // widget base gives them.
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->typeIn(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        // A greyed-out empty box (the time of a post that awaits no general)
        // tells nothing: a reader's review of the screen passes it by rather
        // than reading its name seventeen times.
        if (!box()->isEnabled() && box()->text().isEmpty())
            state.invisible = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range gives an empty string, where mid() with a negative length would return
        // the whole rest of the text.
        if (startOffset > endOffset)
            return QString();
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }

    // One run spans the whole text with no attributes: for "00:04" it runs from 0 to 5, so a
    // reader's line takes all five characters.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // The base implementation finds the boundary in the text this interface returns; only the
        // caret's offset of -2 is turned into a real position first.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override { return box()->characterRect(offset); }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and is mapped into the box before the line edit is
        // asked which caret position lies under it.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the caret to the end of the range and then to its start scrolls the line edit so
        // that the start is in view, with as much of the range after it as fits.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // The caret and the selection
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // A line edit holds at most one selection, so the count is 0 or 1.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Any other index, or no selection at all, is reported as the empty range 0 to 0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The line edit takes a start and a length: offsets 1 to 4 become start 1 and length 3.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    // There is room for only one selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }

    // Writing
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const QString old = box()->text();
        // Offsets are clamped to the text, and the end is never before the start. With "00:04",
        // replaceText(3, 9, "1") gives from 3 and to 5, so the box is asked to take "00:1".
        const int from = qBound(0, startOffset, int(old.size()));
        const int to = qBound(from, endOffset, int(old.size()));
        // replace() changes the string it is called on, so it works on a copy, and the box's text
        // is passed whole to typeIn.
        box()->typeIn(QString(old).replace(from, to - from, text));
    }

private:
    // AT-SPI asks for the text around the caret with the offset -2.
    int atCaret(int offset) const { return offset == -2 ? box()->cursorPosition() : offset; }
};

} // namespace

QAccessibleInterface *boardTextBoxAccessible(const QString &className, QObject *object)
{
    // Any other object gets null, which leaves it to Qt's other factories and its own interfaces.
    if (className == QLatin1String("vantor::BoardTextBox") && object)
        return new BoardTextBoxAccessible(static_cast<BoardTextBox *>(object));
    return nullptr;
}

} // namespace vantor
