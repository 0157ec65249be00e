// The light colours the window and its dialogs were designed on. A desktop's
// theme may be dark, and Qt hands its palette to every control that sets no
// colour of its own: text boxes and buttons would turn black on the light
// board, white captions would stand on its light grey, and an option button
// that is off would look like one that is on.
#pragma once

#include <QPalette>

namespace vantor {

// Every colour of every role and state, so that none is left to the theme.
QPalette designedPalette();

} // namespace vantor
