// The board with its window at other sizes, on a screen of 1.5 device pixels to
// the logical pixel, so that pictures drawn for the wrong density show.
#include "support/text_fit.h"
#include "support/window_harness.h"

#include "app/about_box.h"
#include "app/board_layout.h"
#include "app/board_scaler.h"
#include "app/desktop_look.h"
#include "app/post_widget.h"
#include "app/tag_pictures.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;

namespace {

// The ratio QT_SCALE_FACTOR is set to in main, before the application starts; window ratios and
// picture ratios are compared against it.
constexpr qreal ScreenRatio = 1.5;

// A control under the board and the geometry and point size it had as built, before the window was
// shown, so later sizes can be checked as multiples of them.
struct Designed {
    QWidget *control;
    QRect geometry;
    qreal pointSize;
};

// The board is found by object name anywhere under the window; callers dereference the result
// without checking it.
QWidget *boardOf(MainWindow &window)
{
    return window.findChild<QWidget *>(QStringLiteral("board"));
}

// The board with 次の配置 beside it, or without.
QSize boardAt(qreal scale, QRect designed = layout::BoardWithPlacements)
{
    // Width and height are scaled and rounded separately: a 100 × 50 rectangle at 1.75 gives 175 ×
    // 88, since qRound takes 87.5 up.
    return QSize(qRound(designed.width() * scale), qRound(designed.height() * scale));
}

// Every control placed on the board; a list lays out its own insides.
QList<Designed> designedControls(MainWindow &window)
{
    QList<Designed> designed;
    QWidget *board = boardOf(window);
    // findChildren searches the whole tree, so each widget is walked up to the board, and any
    // widget with a scroll area above it is left out; the walk stops only because every result
    // lies under the board.
    for (QWidget *control : board->findChildren<QWidget *>()) {
        bool own = true;
        for (QWidget *above = control->parentWidget(); above != board; above = above->parentWidget())
            own = own && !qobject_cast<QAbstractScrollArea *>(above);
        if (own)
            designed.append({control, control->geometry(), control->font().pointSizeF()});
    }
    return designed;
}

// Gives the board `room` and waits until it has taken it.
void giveRoom(MainWindow &window, QSize room)
{
    // The window's own overhead (menu bar, frame, anything around the central widget) is added to
    // the room, so the central widget gets the room exactly; the size arrives after the resize is
    // processed, hence the polling compare.
    window.resize(room + window.size() - window.centralWidget()->size());
    QTRY_COMPARE(window.centralWidget()->size(), room);
}

// Each of left, top, width and height may be off by one logical pixel on its own, because each is
// rounded separately: a designed 10 at 1.75 is 17.5, and 17 or 18 both pass.
bool withinAPixel(QRect actual, QRectF expected)
{
    return std::abs(actual.left() - expected.left()) <= 1 && std::abs(actual.top() - expected.top()) <= 1
           && std::abs(actual.width() - expected.width()) <= 1 && std::abs(actual.height() - expected.height()) <= 1;
}

// Position and size are scaled on their own, not the two corners, so the expected width is exactly
// width × scale before rounding.
QRectF times(QRect r, qreal scale)
{
    return QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale);
}

} // namespace

class MainWindowScale : public QObject {
    Q_OBJECT
private slots:
    // extraWidth widens the window past the board's proportions; the board must then keep the
    // scale and stand centred, with half the extra on each side.
    void theWholeBoardFollowsItsRoom_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("extraWidth"); // beyond the board's proportions
        QTest::newRow("smallest, 60 %") << SmallestBoardScale << 0;
        QTest::newRow("designed, 100 %") << 1.0 << 0;
        QTest::newRow("designed, wider window") << 1.0 << 130;
        QTest::newRow("large, 175 %") << 1.75 << 0;
        QTest::newRow("large, wider window") << 1.75 << 200;
    }

    void theWholeBoardFollowsItsRoom()
    {
        QFETCH(qreal, scale);
        QFETCH(int, extraWidth);
        WindowHarness h;
        MainWindow &window = *h.window;
        // Checked before the controls are captured, so the designed layout and boardAt's default,
        // BoardWithPlacements, both include the list.
        h.find<QAction>(QStringLiteral("nextPlacementsAction"))->setChecked(true); // the test screen is narrow
        // Until it is shown the board is as built.
        const QList<Designed> designed = designedControls(window);
        // A floor on the count keeps the per-control loop from passing over a nearly empty list.
        QVERIFY(designed.size() > 80);
        // Every post's painted parts are captured as built, to be compared part by part after
        // scaling.
        std::array<std::array<PostWidget::PaintedPart, PostWidget::PartCount>, SlotCount> paintedAsBuilt;
        for (int s = 0; s < SlotCount; ++s)
            paintedAsBuilt[s] = h.post(s)->paintedParts();
        h.show();
        QCOMPARE(window.devicePixelRatioF(), ScreenRatio);

        const QSize board = boardAt(scale);
        giveRoom(window, board + QSize(extraWidth, 0));

        // With an extraWidth of 130 the board must start at x = 65, at full height and the scaled
        // size.
        QCOMPARE(boardOf(window)->geometry(), QRect(QPoint(extraWidth / 2, 0), board));
        // One logical pixel in points; at 96 logical dpi that is 0.75 pt. A font may fall short of
        // the scaled size by less than this, but never exceed it: 9 pt at 1.75 is 15.75, so at 96
        // dpi only sizes in (15.0, 15.75] pass.
        const qreal pointsPerPixel = 72.0 / window.logicalDpiY();
        for (const Designed &d : designed) {
            const QString name = d.control->metaObject()->className() + QStringLiteral(" in ")
                                 + d.control->parentWidget()->metaObject()->className();
            QVERIFY2(withinAPixel(d.control->geometry(), times(d.geometry, scale)), qPrintable(name));
            const qreal points = d.control->font().pointSizeF();
            QVERIFY2(points <= d.pointSize * scale + 1e-9 && points > d.pointSize * scale - pointsPerPixel,
                     qPrintable(name + QStringLiteral(": %1 pt").arg(points)));
        }
        // The three stacked options keep their boxes apart.
        for (QCheckBox *option : boardOf(window)->findChildren<QCheckBox *>()) {
            // The style's indicator rectangle for each check box is measured in the box's own
            // state and must fit within the box's height.
            QStyleOptionButton look;
            look.initFrom(option);
            QVERIFY(option->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, option).height()
                    <= option->height());
        }
        const QList<CutText> cuts = cutTexts(window, h.battle->choice());
        QVERIFY2(cuts.isEmpty(), qPrintable(describeCuts(cuts)));
        // What the posts paint is laid out and lettered at the board's scale.
        for (int s = 0; s < SlotCount; ++s) {
            for (int p = 0; p < PostWidget::PartCount; ++p) {
                const PostWidget::PaintedPart &before = paintedAsBuilt[s][p];
                const PostWidget::PaintedPart now = h.post(s)->paintedParts()[p];
                const QString name = QStringLiteral("part %1 of post %2").arg(p).arg(s);
                QVERIFY2(withinAPixel(now.rect, times(before.rect, scale)), qPrintable(name));
                // A picture part is checked for its place and size only, having no font to
                // compare.
                if (now.part == PostWidget::Part::Picture)
                    continue; // no words
                const qreal points = now.font.pointSizeF(), designedPoints = before.font.pointSizeF();
                QVERIFY2(points <= designedPoints * scale + 1e-9 && points > designedPoints * scale - pointsPerPixel,
                         qPrintable(name + QStringLiteral(": %1 pt").arg(points)));
            }
        }
        // The emblems and icons are drawn for the pixels they cover, once for
        // every post that shows the same picture.
        const QRect picture = h.post(0)->paintedParts()[int(PostWidget::Part::Picture)].rect;
        // The picture is asked for at its logical width and the window's ratio, so it must carry
        // that ratio and be width × 1.5 device pixels wide: 40 logical pixels give 60.
        const QPixmap drawn = tagPicture(0, h.battle->choice(), picture.width(), window.devicePixelRatioF());
        QCOMPARE(drawn.devicePixelRatio(), ScreenRatio);
        QCOMPARE(drawn.width(), qRound(picture.width() * ScreenRatio));
        // The same request gives a pixmap with the same cache key, so posts showing one picture
        // share one drawing.
        QCOMPARE(tagPicture(0, h.battle->choice(), picture.width(), ScreenRatio).cacheKey(), drawn.cacheKey());
    }

    void opensAtTheLargestScaleThatFits()
    {
        // The test screen of 800 × 600 pixels has 533 × 400 logical ones: too
        // narrow for 次の配置 beside the board even at its smallest, so the list
        // starts hidden and the board takes the room.
        WindowHarness h;
        MainWindow &window = *h.window;
        h.show();
        QVERIFY(!h.find<QAction>(QStringLiteral("nextPlacementsAction"))->isChecked());
        QVERIFY(!h.find<QWidget>(QStringLiteral("nextPlacementsPanel"))->isVisible());
        const QSize room = window.screen()->availableGeometry().size();
        QVERIFY(window.width() <= room.width());
        QVERIFY2(window.height() <= room.height() - 32, qPrintable(QString::number(window.height())));
        // As large as the room lets it be: the board fills the window's height.
        const QSize board = boardOf(window)->size();
        // The opening board is narrower than designed but wider than the smallest scale allows,
        // and it takes the central widget's whole height.
        QVERIFY(board.width() < layout::Board.width());
        QVERIFY(board.width() > boardAt(SmallestBoardScale, layout::Board).width());
        QCOMPARE(board.height(), window.centralWidget()->height());
        // The window can shrink no further than the board without the list at its smallest scale,
        // plus the window's overhead.
        QCOMPARE(window.minimumSize(),
                 boardAt(SmallestBoardScale, layout::Board) + window.size() - window.centralWidget()->size());
    }

    // Hidden or shown, 次の配置 leaves the board at its scale: the window
    // narrows or widens by the list.
    void theListComesAndGoesBesideTheBoard()
    {
        WindowHarness h;
        MainWindow &window = *h.window;
        QAction *shown = h.find<QAction>(QStringLiteral("nextPlacementsAction"));
        shown->setChecked(true);
        h.show();
        // The test starts with the list shown at a scale of 0.8.
        giveRoom(window, boardAt(0.8));
        const QWidget *post = h.post(0);
        const QRect postAt = post->geometry();
        // The action starts checked, so the first trigger hides the list and the second shows it
        // again; each time the central widget must match the board at 0.8 with or without the
        // list, within a pixel for width, while the post keeps its exact geometry.
        for (bool on : {false, true}) {
            shown->trigger();
            QCOMPARE(shown->isChecked(), on);
            const QSize board = boardAt(0.8, on ? layout::BoardWithPlacements : layout::Board);
            QTRY_VERIFY(std::abs(window.centralWidget()->width() - board.width()) <= 1);
            QCOMPARE(window.centralWidget()->height(), board.height());
            QCOMPARE(h.find<QWidget>(QStringLiteral("nextPlacementsPanel"))->isVisible(), on);
            QCOMPARE(post->geometry(), postAt);
        }
    }

    void alwaysOnTopTakesEffectInPlace()
    {
        WindowHarness h;
        MainWindow &window = *h.window;
        h.show();
        QAction *alwaysOnTop = h.find<QAction>(QStringLiteral("alwaysOnTopAction"));
        // The second menu of the menu bar, checked entry by entry so its order and separators are
        // fixed.
        const QList<QAction *> edit = window.menuBar()->actions().at(1)->menu()->actions();
        QCOMPARE(edit.size(), 11);
        QCOMPARE(edit.at(0), h.find<QAction>(QStringLiteral("undoAction")));
        QVERIFY(edit.at(1)->isSeparator());
        QCOMPARE(edit.at(2), h.find<QAction>(QStringLiteral("displaySwitchAction")));
        QCOMPARE(edit.at(3), h.find<QAction>(QStringLiteral("copyReportAction")));
        QVERIFY(edit.at(4)->isSeparator());
        QCOMPARE(edit.at(5), alwaysOnTop);
        QCOMPARE(alwaysOnTop->text(), QStringLiteral("常に手前に表示"));
        // The native id and position are kept so each toggle can be shown to keep the same native
        // window, visible and in the same place, with the flag set on both the QWindow and the
        // widget.
        const WId native = window.winId();
        const QPoint place = window.pos();

        for (bool on : {true, false}) {
            alwaysOnTop->trigger();
            QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            QVERIFY(window.isVisible());
            QCOMPARE(window.winId(), native);
            QCOMPARE(window.pos(), place);
        }
    }

    void aboutPictureIsDrawnForTheScreen()
    {
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const auto labels = about.findChildren<QLabel *>();
        // The picture is the first label that holds a non-null pixmap.
        const auto picture = std::find_if(labels.cbegin(), labels.cend(),
                                          [](const QLabel *l) { return !l->pixmap().isNull(); });
        QVERIFY(picture != labels.cend());
        QCOMPARE((*picture)->pixmap().devicePixelRatio(), ScreenRatio);
        // 61 × 1.5 is 91.5, which rounds up to 92.
        QCOMPARE((*picture)->pixmap().size(), QSize(92, 132)); // 61 × 88 at 1.5
    }
};

int main(int argc, char *argv[])
{
    // Set before QApplication is constructed, which is when Qt reads the scale factor.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ScreenRatio));
    QApplication app(argc, argv);
    // The program's look is applied before any test builds a window, so the measured sizes and
    // fonts are the program's own.
    setUpDesktopLook(app);
    MainWindowScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_scale.moc"
