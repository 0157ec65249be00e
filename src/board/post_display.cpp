/*
 * Turns a post's status and the colour scheme into what the board draws. postLook asks post_status
 * for the army holding the post and the kind of status, then takes that army's shade from
 * armyColour and a tag index chosen by kind and holder. statusWord gives the status in words, and
 * schemeTag picks its tag text through statusIconForTag.
 */
#include "board/post_display.h"

#include <array>

namespace vantor {

QColor armyColour(Army army, StatusKind kind, ColourScheme scheme)
{
    // Blue for the West army under the default colours or for the East army under the other
    // scheme; red otherwise.
    const bool blue = (army == Army::West) == (scheme == ColourScheme::DefaultColours);
    switch (kind) {
    case StatusKind::Present:
        return QColor(blue ? 0x8080FF : 0xFF8080);
    case StatusKind::Fighting:
        return QColor(blue ? 0x0000FF : 0xFF0000);
    case StatusKind::Awaiting:
        return QColor(blue ? 0xC0C0FF : 0xFFC0C0);
    }
    return QColor(NeutralGrey);
}

PostLook postLook(Post post, PostStatus status, ColourScheme scheme)
{
    const Army holder = holdingArmy(post, status);
    const StatusKind kind = statusKind(status);
    int tag = 0;
    switch (kind) {
    case StatusKind::Present:
        tag = holder == Army::West ? 0 : 1;
        break;
    case StatusKind::Fighting:
        tag = holder == Army::West ? 5 : 4;
        break;
    case StatusKind::Awaiting:
        tag = holder == Army::West ? 2 : 3;
        break;
    }
    return PostLook{holder, armyColour(holder, kind, scheme), tag, kind};
}

QString statusWord(StatusKind kind)
{
    static const std::array<QString, 3> words{QStringLiteral("健在"), QStringLiteral("主将戦闘中"),
                                              QStringLiteral("主将配置待ち")};
    return words[int(kind)];
}

QString schemeTag(int entry, ColourScheme scheme)
{
    static const std::array<const char16_t *, 4> defaultOrder{u"＄買取", u"＄売却", u"＄勧誘", u"＄党員"};
    return QString::fromUtf16(defaultOrder[statusIconForTag(entry, scheme)]);
}

int statusIconForTag(int entry, ColourScheme scheme)
{
    // Entries 2..5 give icons 0..3; under the battle colours entry 2 gives icon 1 and entry 3
    // gives icon 0.
    const int icon = entry - 2;
    // The battle colours exchange the first pair and the second pair.
    return scheme == ColourScheme::DefaultColours ? icon : icon ^ 1;
}

} // namespace vantor
