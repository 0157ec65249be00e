#include "report/notice_sound.h"

#include <array>

namespace vantor {

namespace {

// MessageBeep's types, as the Windows headers name them.
constexpr unsigned int IconHand = 0x10;
constexpr unsigned int IconQuestion = 0x20;
constexpr unsigned int IconExclamation = 0x30;
constexpr unsigned int IconAsterisk = 0x40;
constexpr unsigned int SimpleBeep = 0xFFFFFFFFu;

struct KindSound {
    const char *eventId;
    unsigned int messageBeepType;
};

// In the order of NoticeSoundKind.
constexpr std::array<KindSound, 5> kindSounds{{
    {"dialog-error", IconHand},
    {"dialog-question", IconQuestion},
    {"dialog-warning", IconExclamation},
    {"dialog-information", IconAsterisk},
    {"bell", SimpleBeep},
}};

} // namespace

NoticeSound noticeSoundFor(int kind)
{
    if (kind < 0 || kind >= int(kindSounds.size()))
        return {QString(), true, 0};
    const KindSound &sound = kindSounds[kind];
    return {QString::fromLatin1(sound.eventId), false, int(sound.messageBeepType)};
}

} // namespace vantor
