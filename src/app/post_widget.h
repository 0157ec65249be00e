// One post of the board: a frame with the post's name, its generals' names and
// details, its status word, macro tag and emblem, its time box, and beside its
// name the time left before a general is due, standing out once the warning
// ahead of it has come or the time itself. It draws the
// post as the battle hands it out and reports what the player does on it: a
// step by a press anywhere on the post (the time box excepted, which is the
// player's to type in) or by the keys, a double click, the text typed into the
// time box, and the arrow keys to the post beside it. The left button, Space
// or Enter step forward; the right button, Shift+Space or Backspace step back;
// the middle button or Ctrl+Space step forward without points; F2 or a digit
// goes into the time box.
#pragma once

#include "battle/board_views.h"
#include "board/display_mode.h"

#include <QGroupBox>

class QLabel;

namespace vantor {

class BoardScaler;
class BoardTextBox;
class TagPictureLabel;
struct FactionChoice;

class PostWidget : public QGroupBox {
    Q_OBJECT
public:
    // The post's parts are placed on the board's scaler, which scales them with
    // the board.
    PostWidget(int slot, BoardScaler &scaler, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    void display(const PostView &view);
    // Whose emblems and which colours' icons the tag shows.
    void setFactions(const FactionChoice &choice);
    void setDisplayMode(DisplayMode mode);

signals:
    void stepped(int slot, PostStep step);
    void doubleClicked(int slot, bool onStatusWord);
    void timeEdited(int slot, const QString &text);
    // An arrow key: the post `columns` across and `rows` down wants the focus.
    void focusMoved(int slot, int columns, int rows);
    void focused(int slot);
    // Words for a reader: a change of the post under the keyboard, or its typed
    // time found unreadable wherever the keyboard is.
    void told(const QString &words);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *caption(BoardScaler &scaler, const QString &name, QRect designed, const QFont &font);
    void placePart(BoardScaler &scaler, QLabel *part, const QString &name, QRect designed);
    void showTimeLeft(const PostView &view);
    void editTime(QKeyEvent *firstKey);
    void tell(const PostView &view);

    int m_slot;
    QLabel *m_statusCaption;
    QLabel *m_viceDetails;
    QLabel *m_mainName;
    QLabel *m_detailsMainName;
    QLabel *m_mainDetails;
    QLabel *m_viceName;
    QLabel *m_detailsViceName;
    QLabel *m_tagCaption;
    TagPictureLabel *m_tagPicture;
    QLabel *m_timeLeft;
    BoardTextBox *m_timeBox;
    QString m_spokenChange;
    QColor m_colour;
    bool m_marked = false;
};

} // namespace vantor
