// What each view of the board shows, as the battle hands it out: plain values
// the widgets draw, and nothing they would have to work out themselves.
#pragma once

#include "battle/battle_board.h"

#include <QColor>
#include <QString>

namespace vantor {

// How a box's text is drawn beside the text itself.
enum class TextCue {
    Plain,
    Armed,      // a due time that counts down
    Pending,    // a typed time the board will read once the player stops typing
    Unreadable, // typed text the board could not read
};

// Where a post stands against its due time.
enum class DueCue {
    None,      // no placement counts down
    Counting,  // a general is due later
    ComingDue, // inside the warning ahead of the due time
    Due,       // the due time has come (its countdown reads as passed)
};

struct BoxView {
    QString text;
    TextCue cue = TextCue::Plain;
    QString tooltip;
    bool enabled = true;
};

struct PostView {
    QString caption;   // the post's name
    PostStatus status = OwnPresent; // where it stands on the ring, which the rest shows
    bool shown = true; // the East vanguard of a restoration faction is absent
    PostGenerals generals; // of the army holding the post
    QString statusWord;
    QString tag;
    int tagPicture = 0; // 0, 1: the West and East emblems; 2..5: the status icons in tag order
    QColor colour;
    BoxView time;       // enabled while a general awaits placement
    QString countdown;  // the tooltip of every part but the time box
    QString timeLeft;   // the countdown in short, shown on the post itself
    DueCue due = DueCue::None;
    bool marked = false; // switched by the clock, or its typed time read, a moment ago
    QString accessibleName;        // where the post is and how it stands
    QString accessibleDescription; // who holds it, and when a general is due
    // What a reader is told when the post changes under the keyboard: how it
    // stands, who holds it and when a general is due, or why the typed time is
    // not read; without the countdown, which changes by the minute.
    QString spokenChange;
};

// One post awaiting a general, in the list of the next placements.
struct PlacementRow {
    int slot = 0;
    QString post;      // where it is, as a screen reader names it: 西軍の中翼中備
    QString general;   // who is due, as the notice names him: 北条家・北条綱成
    QString dueTime;   // HH:MM
    QString countdown; // in the board's words: 00:20後に配置
    DueCue due = DueCue::Counting;
};

// The placement notice on screen: its designed text, and beside it when the
// general was due and which of the waiting notices it is.
struct NoticeView {
    QString text;
    QString details;
};

struct ForecastView {
    bool shown = false; // with 戦果表示 only
    QString caption;
    QColor colour;
    QString message;
    QString timeLeft; // the forecast in words, beside the caption
    QString outcome;
};

struct OptionsView {
    bool autoPlace = true;
    bool noticeBox = true;
    bool noticeBoxEnabled = true;
    bool battleResults = false;
    int warningLead = 5; // minutes ahead of a due time; 0 warns never
};

} // namespace vantor
