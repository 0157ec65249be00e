// What the battle and its window ask of the desktop they run on: the wall
// clock, the notice sound, the taskbar's call for attention, and the boxes that
// ask or tell the player something. The program hands the real desktop to both
// at construction; a test hands in its own, which sets the time and answers and
// counts the boxes.
#pragma once

#include "report/notice_sound.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace vantor {

class Desktop {
public:
    virtual ~Desktop() = default;

    // The local date and time; the only reading of the wall clock. The date
    // tells a clock set back from a day gone by, and the zone a change of summer
    // time from an hour gone by.
    virtual QDateTime now() const = 0;

    virtual void playNoticeSound(NoticeSoundKind kind) = 0;

    // Draws the player's eye to the board while another program has the focus.
    virtual void callForAttention() = 0;

    // OK and Cancel with the question icon; true only for OK. Returns once the
    // player has answered.
    virtual bool confirm(const QString &title, const QString &text) = 0;

    // A notice with the information icon and one OK button, `details` in smaller
    // print under its text. It returns at once, the board going on underneath;
    // `closed` runs when the player closes it. While another program has the
    // keyboard, the notice leaves it there.
    virtual void inform(const QString &title, const QString &text, const QString &details,
                        std::function<void()> closed) = 0;
};

} // namespace vantor
