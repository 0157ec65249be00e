// Which sound a notice of a given kind makes; a kind outside the five is the
// plain beep. Each sound carries both its sound-theme event id for Linux
// desktops and its MessageBeep type for Windows, so the player only plays.
#pragma once

#include <QString>

namespace vantor {

enum NoticeSoundKind : int { ErrorSound, QuestionSound, WarningSound, InformationSound, SimpleBeepSound };

struct NoticeSound {
    QString eventId;
    bool plainBeep = false;
    int messageBeepType = 0;

    friend bool operator==(const NoticeSound &, const NoticeSound &) = default;
};

NoticeSound noticeSoundFor(int kind);

} // namespace vantor
