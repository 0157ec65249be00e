/*
 * Checks the drawn pictures: emblems and status icons at emblem size, and the About picture at its
 * own size. Pictures are passed as functions, so a row can call one twice and see the same cached
 * image. A pixel counts as drawn when it differs visibly from the top-left pixel, and the pictures
 * of a set must differ pairwise. Out-of-range numbers give one flat grey square.
 */
#include "app/artwork.h"

#include <QSet>
#include <QTest>

#include <cstdlib>
#include <functional>

using namespace vantor;

namespace {

using Picture = std::function<QImage()>;

// Pixels that a viewer would see as a different colour, not anti-aliasing noise.
int visiblyDifferentPixels(const QImage &a, const QImage &b)
{
    // Reads b over a's size, so both images must be the same size.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Manhattan distance over the three colour channels, with alpha ignored. For example,
            // (200,100,50) against (180,120,50) gives 20+20+0=40, which is under 60 and is not
            // counted.
            const int distance = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                                 + std::abs(qBlue(p) - qBlue(q));
            if (distance > 60)
                ++count;
        }
    return count;
}

int pixelsOffTheField(const QImage &image)
{
    QImage field(image.size(), image.format());
    // The top-left pixel is taken as the field colour; whatever differs visibly from it counts as
    // drawing.
    field.fill(image.pixel(0, 0));
    return visiblyDifferentPixels(image, field);
}

} // namespace

// Lets a std::function returning an image travel through QTest data columns.
Q_DECLARE_METATYPE(Picture)

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeAndADrawing_data();
    void picturesHaveTheirSizeAndADrawing();
    void picturesOfASetAreTellableApart_data();
    void picturesOfASetAreTellableApart();
    void unknownNumbersGiveABlankGreySquare_data();
    void unknownNumbersGiveABlankGreySquare();
};

void TestArtwork::picturesHaveTheirSizeAndADrawing_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minimumDrawn");

    const QSize square(EmblemSize, EmblemSize);
    // Each lambda captures its number by value, so every row draws its own picture when called.
    for (Faction faction = 0; faction < FactionCount; ++faction)
        QTest::addRow("emblem %d", faction) << Picture([=] { return factionEmblem(faction); }) << square << 60;
    for (int icon = 0; icon < StatusIconCount; ++icon)
        QTest::addRow("icon %d", icon) << Picture([=] { return statusIcon(icon); }) << square << 60;
    // The About picture is far larger, so it must show 1000 drawn pixels, not 60.
    QTest::newRow("about") << Picture([] { return aboutPicture(); }) << QSize(AboutPictureWidth, AboutPictureHeight) << 1000;
}

void TestArtwork::picturesHaveTheirSizeAndADrawing()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    QFETCH(int, minimumDrawn);

    const QImage image = picture();
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY2(pixelsOffTheField(image) >= minimumDrawn, qPrintable(QString::number(pixelsOffTheField(image))));
    QCOMPARE(picture().cacheKey(), image.cacheKey()); // drawn once, shared by every request
}

void TestArtwork::picturesOfASetAreTellableApart_data()
{
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<int>("minimumDiffering");
    // Each unordered pair is checked once because b starts after a, so 16 factions give 120 rows.
    for (Faction a = 0; a < FactionCount; ++a)
        for (Faction b = a + 1; b < FactionCount; ++b)
            QTest::addRow("emblems %d and %d", a, b) << factionEmblem(a) << factionEmblem(b) << 120;
    // The buy and sell icons share the coin and differ in the arrow.
    for (int a = 0; a < StatusIconCount; ++a)
        for (int b = a + 1; b < StatusIconCount; ++b)
            QTest::addRow("icons %d and %d", a, b) << statusIcon(a) << statusIcon(b) << 30;
}

void TestArtwork::picturesOfASetAreTellableApart()
{
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(int, minimumDiffering);
    const int differing = visiblyDifferentPixels(first, second);
    QVERIFY2(differing >= minimumDiffering, qPrintable(QString::number(differing)));
}

void TestArtwork::unknownNumbersGiveABlankGreySquare_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::newRow("no faction chosen") << Picture([] { return factionEmblem(-1); });
    QTest::newRow("faction past the table") << Picture([] { return factionEmblem(FactionCount); });
    QTest::newRow("icon below 0") << Picture([] { return statusIcon(-1); });
    QTest::newRow("icon past the four") << Picture([] { return statusIcon(StatusIconCount); });
}

void TestArtwork::unknownNumbersGiveABlankGreySquare()
{
    QFETCH(Picture, picture);
    const QImage image = picture();
    QCOMPARE(image.size(), QSize(EmblemSize, EmblemSize));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    // Collecting the colours into a set proves the square is one flat grey: any other pixel would
    // add a second entry.
    QCOMPARE(colours, QSet<QRgb>{qRgb(0xE0, 0xE0, 0xE0)});
}

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
