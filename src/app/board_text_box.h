// A box of the board the player types into: a post's time, the elapsed time or
// a score. It shows the text the battle holds with its cue and reports what the
// player types (or an assistive tool writes for the player); the battle's own
// writes are never reported back as edits. The cues are told apart by more than
// colour, and by no colour of an army: a due time that counts down is bold, a
// typed time still to be read is italic in grey, and text that cannot be read
// is amber beside a warning sign.
#pragma once

#include "battle/board_views.h"

#include <QKeyCombination>
#include <QLineEdit>

namespace vantor {

// The window's commands that stay the window's while a box has the keyboard,
// over the box's own undo and copy.
inline constexpr QKeyCombination ResetKey = Qt::CTRL | Qt::Key_N;
inline constexpr QKeyCombination DisplaySwitchKey = Qt::CTRL | Qt::Key_Z;
inline constexpr QKeyCombination CopyReportKey = Qt::CTRL | Qt::Key_C;
// 元に戻す takes back a change to the board, the typing in a box included.
inline constexpr QKeyCombination UndoKey = Qt::ALT | Qt::Key_Backspace;

class BoardTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit BoardTextBox(QWidget *parent = nullptr);

    void display(const BoxView &view);
    TextCue cue() const { return m_cue; }
    // Text an assistive tool sets, taken as the player's typing; a greyed-out
    // box takes none.
    void typeIn(const QString &text);
    // Where the character at `offset` is drawn, on the screen.
    QRect characterRect(int offset) const;

signals:
    void edited(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void showText(const QString &text);
    void showCue(TextCue cue);
    void keepRoomForTheSign();

    TextCue m_cue = TextCue::Plain;
};

} // namespace vantor
