// Names and captions are drawn on the post colours, from the pale shades to the
// strong blue and red of a fighting post. Their text takes black or white,
// whichever stands out more from the background by the WCAG contrast ratio.
#pragma once

#include <QColor>

namespace vantor {

// The WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrastRatio(QColor a, QColor b);

// Black or white, whichever has the higher contrast ratio on the background;
// black where both are alike.
QColor readableTextColour(QColor background);

// Typed text on the white of its box, where the usual black stands at 21:1.
// Neither is a red or a blue, which are the armies'. Text the board cannot
// read: an amber brown at 6.5:1. A typed time still to be read: a grey at 6.9:1.
inline constexpr QRgb UnreadableTextColour = 0x8B5000;
inline constexpr QRgb PendingTextColour = 0x5A5A5A;

} // namespace vantor
