// The real desktop's boxes and notices under a clock the test sets, with the
// chooser answered at once: for what only the real desktop shows.
#pragma once

#include "app/system_desktop.h"

#include <QDateTime>
#include <QDialog>

namespace vantor::testing {

class ClockedDesktop : public SystemDesktop {
public:
    QDateTime time{QDate(2024, 1, 10), QTime(11, 0), Qt::UTC};
    QDateTime now() const override { return time; }
    void runDialog(QDialog &dialog) override { dialog.accept(); }
};

} // namespace vantor::testing
