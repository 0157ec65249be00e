/*
 * Builds the designed palette from a table that gives one enabled and one disabled colour for each
 * colour role. Both the Active and the Inactive group take the enabled colour, and the Disabled
 * group takes the other. The palette is built afresh on each call, while the table itself is built
 * only once.
 */
#include "app/designed_palette.h"

#include <iterator>

namespace vantor {

QPalette designedPalette()
{
    // The light palette Qt itself falls back on, which the layout was drawn
    // against: the state a control is in changes only its text and shading.
    struct Colours {
        QPalette::ColorRole role;
        QRgb enabled; // also while the window is inactive
        QRgb disabled;
    };
    // Colours are ARGB with alpha in the top byte, so 0xFF… is opaque and the placeholder text's
    // 0x80000000 is half-transparent black.
    static constexpr Colours roles[] = {
        {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
        {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
        {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
        {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
        {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
        {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
        {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
        {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
        {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
        {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
        {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
        {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
        {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
        {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
        {QPalette::NoRole, 0xFF000000, 0xFF000000},
        {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
        {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, 0xFF308CC6, 0xFF919191},
#endif
    };
    // The check counts rows only, so every role must appear exactly once for all of them to be
    // set. The Accent row is included only with the Qt versions that have that role.
    static_assert(std::size(roles) == QPalette::NColorRoles, "a role left out would take the theme's colour");

    QPalette palette;
    for (const Colours &colours : roles) {
        for (QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive})
            palette.setColor(state, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace vantor
