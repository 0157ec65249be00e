// Which sound a notice of a given kind makes. Each sound carries both its
// sound-theme event id for Linux desktops and its MessageBeep type for Windows,
// so the player only plays.
#pragma once

#include <QString>

namespace vantor {

// PlainBeep is the system's own beep, for a notice that names no sound.
enum class NoticeSoundKind { Error, Question, Warning, Information, SimpleBeep, PlainBeep };

struct NoticeSound {
    QString eventId;
    bool plainBeep = false;
    unsigned int messageBeepType = 0;

    friend bool operator==(const NoticeSound &, const NoticeSound &) = default;
};

NoticeSound noticeSoundFor(NoticeSoundKind kind);

} // namespace vantor
