// The desktop as the window meets it: all the battle asks of the desktop, and
// the dialogs the window shows modally. The dialogs stay on this side, so that
// the battle never sees a widget.
#pragma once

#include "battle/desktop.h"

class QDialog;

namespace vantor {

class WindowDesktop : public Desktop {
public:
    // Shows a dialog modally and returns when it is hidden or closed.
    virtual void runDialog(QDialog &dialog) = 0;
};

} // namespace vantor
