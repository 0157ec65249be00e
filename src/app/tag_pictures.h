// The emblems and status icons the posts show, from one cache shared by every
// post: a picture is drawn once for each size and pixel density, however many
// posts show it and however often they are redrawn.
#pragma once

#include "roster/faction.h"

#include <QPixmap>

namespace vantor {

// The picture of a post's tag entry (0, 1: the West and East emblems; 2..5: the
// status icons in tag order) under a faction choice, `size` logical pixels
// square on a screen of `ratio` device pixels to the logical pixel.
QPixmap tagPicture(int entry, const FactionChoice &choice, int size, qreal ratio);

} // namespace vantor
