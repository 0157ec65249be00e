/*
 * Cycles the three display modes, names each one in words for a screen reader, and gives the parts
 * of a post each mode shows.
 */
#include "board/display_mode.h"

namespace vantor {

DisplayMode nextDisplayMode(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::NamesAndStatus:
        return DisplayMode::TagsAndEmblems;
    case DisplayMode::TagsAndEmblems:
        return DisplayMode::GeneralDetails;
    case DisplayMode::GeneralDetails:
        break;
    }
    // GeneralDetails, and any value outside the enum, wraps back to NamesAndStatus.
    return DisplayMode::NamesAndStatus;
}

QString displayModeName(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::TagsAndEmblems:
        return QStringLiteral("武将名とマクロ");
    case DisplayMode::GeneralDetails:
        return QStringLiteral("武将の詳細");
    case DisplayMode::NamesAndStatus:
        break;
    }
    return QStringLiteral("武将名と状態");
}

DisplayVisibility displayModeVisibility(DisplayMode mode)
{
    // S shows a part and H hides it; the nine values follow the field order of DisplayVisibility,
    // from mainName to viceDetails.
    constexpr bool S = true;
    constexpr bool H = false;
    switch (mode) {
    case DisplayMode::TagsAndEmblems:
        return {S, S, H, S, S, H, H, H, H};
    case DisplayMode::GeneralDetails:
        return {H, H, H, H, H, S, S, S, S};
    case DisplayMode::NamesAndStatus:
        break;
    }
    return {S, S, S, H, H, H, H, H, H};
}

} // namespace vantor
