// One post of the board: a frame with the post's name, its generals' names and
// details, its status word, macro tag and emblem, its time box, and beside its
// name the time left before a general is due, standing out once the warning
// ahead of it has come or the time itself. The post paints all of it but the
// time box, its one child, from the post as the battle hands it out and the
// display mode, at the board's scale; and it reports what the player does on
// it: a step by a press anywhere on the post (the time box excepted, which is
// the player's to type in) or by the keys, a double click, the text typed into
// the time box, and the arrow keys to the post beside it. The left button,
// Space or Enter step forward; the right button, Shift+Space or Backspace step
// back; the middle button or Ctrl+Space step forward without points; F2 or a
// digit goes into the time box.
#pragma once

#include "battle/board_views.h"
#include "board/display_mode.h"
#include "roster/faction.h"

#include <QGroupBox>
#include <array>
#include <functional>

class QStyleOptionGroupBox;

namespace vantor {

class BoardScaler;
class BoardTextBox;

class PostWidget : public QGroupBox {
    Q_OBJECT
public:
    // What the post paints besides its frame, in the order it paints them:
    // later parts lie over earlier ones.
    enum class Part {
        StatusWord,
        ViceDetails,
        MainName,
        DetailsMainName,
        MainDetails,
        ViceName,
        DetailsViceName,
        Tag,
        Picture, // the emblem or status icon
        TimeLeft,
    };
    static constexpr int PartCount = int(Part::TimeLeft) + 1;
    struct PaintedPart {
        Part part;
        QRect rect; // in the post, at the board's scale
        QFont font;
        QString text;
        bool shown; // by the display mode; the time left while a general is due
    };

    // The time box is placed on the board's scaler, and the painted parts at
    // its scale.
    PostWidget(int slot, BoardScaler &scaler, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    void display(const PostView &view);
    // Whose emblems and which colours' icons the tag shows.
    void setFactions(const FactionChoice &choice);
    void setDisplayMode(DisplayMode mode);
    // What the post paints now, where and in which face: for its painting and
    // for a reader, who finds the words where they are painted.
    std::array<PaintedPart, PartCount> paintedParts() const;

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
    void changeParts(const std::function<void()> &change);
    void paintMarks(QPainter &painter, const QStyleOptionGroupBox &frame);
    void paintPart(QPainter &painter, const PaintedPart &part);
    void editTime(QKeyEvent *firstKey);
    void tell(const PostView &view);

    int m_slot;
    const BoardScaler &m_scaler;
    // The designed faces of the painted words; the scaler sizes them.
    QFont m_plainFace;
    QFont m_nameFace;
    QFont m_detailsFace;
    QFont m_timeLeftFace;
    BoardTextBox *m_timeBox;
    PostView m_view;
    DisplayMode m_mode = DisplayMode::NamesAndStatus;
    FactionChoice m_choice;
    QString m_spokenChange;
};

} // namespace vantor
