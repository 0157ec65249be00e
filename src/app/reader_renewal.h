// A part of the board that shows again after it was hidden, made new for
// screen readers. Qt's AT-SPI bridge tells a reader only that such a widget is
// showing, never that it is visible, and a reader that looked at it while it
// was hidden keeps it as invisible: its review of the screen passes it by.
// Forgotten by the accessibility layer, the part and everything in it are met
// afresh, as they now are.
#pragma once

class QWidget;

namespace vantor {

void renewForReaders(QWidget *shown);

} // namespace vantor
