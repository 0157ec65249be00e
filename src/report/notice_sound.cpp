/*
 * Maps each notice kind to its sound. Every kind but PlainBeep goes through themed(), which pairs
 * a sound-theme event id with a MessageBeep type and leaves plainBeep false. PlainBeep breaks out
 * of the switch into a sound with no event id, plainBeep true and type 0.
 */
#include "report/notice_sound.h"

namespace vantor {

namespace {

// MessageBeep's types, as the Windows headers name them.
constexpr unsigned int IconHand = 0x10;
constexpr unsigned int IconQuestion = 0x20;
constexpr unsigned int IconExclamation = 0x30;
constexpr unsigned int IconAsterisk = 0x40;
constexpr unsigned int SimpleBeep = 0xFFFFFFFFu;

NoticeSound themed(const char *eventId, unsigned int messageBeepType)
{
    return {QString::fromLatin1(eventId), false, messageBeepType};
}

} // namespace

NoticeSound noticeSoundFor(NoticeSoundKind kind)
{
    switch (kind) {
    case NoticeSoundKind::Error:
        return themed("dialog-error", IconHand);
    case NoticeSoundKind::Question:
        return themed("dialog-question", IconQuestion);
    case NoticeSoundKind::Warning:
        return themed("dialog-warning", IconExclamation);
    case NoticeSoundKind::Information:
        return themed("dialog-information", IconAsterisk);
    case NoticeSoundKind::SimpleBeep:
        return themed("bell", SimpleBeep);
    case NoticeSoundKind::PlainBeep:
        break;
    }
    // Reached by PlainBeep and by any value cast outside the enum.
    return {QString(), true, 0};
}

} // namespace vantor
