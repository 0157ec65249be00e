#include "app/tag_pictures.h"

#include "app/artwork.h"
#include "board/post_display.h"

#include <QPixmapCache>

namespace vantor {

QPixmap tagPicture(int entry, const FactionChoice &choice, int size, qreal ratio)
{
    const int pixels = qRound(size * ratio);
    const bool emblem = entry < 2;
    // Keyed by what is drawn, not by the entry: after another faction choice
    // the same entry shows another emblem.
    const int design = entry == 0 ? choice.WestFaction
                       : entry == 1 ? choice.EastFaction
                                    : statusIconForTag(entry, choice.Colours);
    const QString key = QStringLiteral("vantor/%1%2/%3@%4")
                            .arg(emblem ? QLatin1Char('e') : QLatin1Char('i'))
                            .arg(design)
                            .arg(pixels)
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = forScreen(emblem ? factionEmblem(design, pixels) : statusIcon(design, pixels), ratio);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace vantor
