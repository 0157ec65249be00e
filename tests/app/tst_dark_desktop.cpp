// Under a dark desktop theme the window, its dialogs and the chooser still draw
// in the light colours they were designed on. The dark palette reaches the
// program as a theme hands it over, before the program sets up its look; each
// control is then drawn and looked at as the player sees it: the colour that
// fills most of it, and whether its text stands dark on that.
#include "support/window_harness.h"

#include "app/about_box.h"
#include "app/desktop_look.h"
#include "app/system_desktop.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;

namespace {

// The dark palette a desktop theme gives: light text on dark grounds.
QPalette darkDesktop()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// As it shows on screen: drawn by its window with whatever lies under it.
QImage drawn(QWidget *widget, QRect part = {})
{
    QWidget *window = widget->window();
    const QRect place = part.isNull() ? widget->rect() : part;
    return window->grab(place.translated(widget->mapTo(window, QPoint(0, 0))))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where a frame draws its title.
QRect titleOf(QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

QColor mostOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor(most);
}

bool hasDarkText(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64)
                return true;
    return false;
}

// The inside of an option's or a check box's indicator, where a dot or a tick
// shows that it is on.
QColor indicatorMiddle(QWidget *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::SubElement indicator = qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonIndicator
                                                                               : QStyle::SE_CheckBoxIndicator;
    const QRect place = button->style()->subElementRect(indicator, &option, button);
    const QImage image = button->grab().toImage();
    return image.pixelColor(place.center() * image.devicePixelRatio());
}

} // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setPalette(darkDesktop());
        setUpDesktopLook(*qApp);
    }

    void theBoardKeepsItsDesignedColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("titleOnly");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("darkText");
        QTest::newRow("elapsed time box") << "elapsedBox" << false << QColor(0xFFFFFF) << true;
        QTest::newRow("greyed-out score box") << "westScoreBox" << false << QColor(0xEFEFEF) << false;
        QTest::newRow("greyed-out time box") << "timeBox" << false << QColor(0xEFEFEF) << false;
        QTest::newRow("「現在の時刻」") << "clockFrame" << true << QColor(0xE0E0E0) << true;
        QTest::newRow("初期化 button") << "resetButton" << false << QColor(0xEFEFEF) << true;
        QTest::newRow("greyed-out step button") << "westStep100" << false << QColor(0xEFEFEF) << false;
        QTest::newRow("check box") << "autoPlaceCheck" << false << QColor(0xE0E0E0) << true;
        QTest::newRow("faction caption") << "westFactionCaption" << false << QColor(0xE0E0E0) << true;
    }
    void theBoardKeepsItsDesignedColours()
    {
        QFETCH(QString, name);
        QFETCH(bool, titleOnly);
        QFETCH(QColor, ground);
        QFETCH(bool, darkText);
        WindowHarness h;
        h.show();
        QWidget *control = h.find(name);
        const QImage image = titleOnly ? drawn(control, titleOf(qobject_cast<QGroupBox *>(control))) : drawn(control);
        QCOMPARE(mostOf(image), ground);
        QCOMPARE(hasDarkText(image), darkText);
    }

    void menusStayReadable()
    {
        WindowHarness h;
        h.show();
        const QImage image = drawn(h.window->menuWidget());
        QVERIFY(qGray(mostOf(image).rgb()) > 192);
        QVERIFY(hasDarkText(image));
    }

    void theChooserShowsWhichOptionIsOn()
    {
        FactionChooser chooser;
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        auto *frame = chooser.findChild<QGroupBox *>(QStringLiteral("schemeFrame"));
        const QImage title = drawn(frame, titleOf(frame));
        QCOMPARE(mostOf(title), QColor(0xE0E0E0));
        QVERIFY(hasDarkText(title));
        for (const char *name : {"okButton", "westList"}) {
            const QImage image = drawn(chooser.findChild<QWidget *>(name));
            QVERIFY2(qGray(mostOf(image).rgb()) > 192, name);
            QVERIFY2(hasDarkText(image), name);
        }
        const auto on = [&](const char *name) {
            return qGray(indicatorMiddle(chooser.findChild<QWidget *>(name)).rgb()) < 128;
        };
        QVERIFY(on("defaultColoursOption"));
        QVERIFY(!on("battleColoursOption"));
        QVERIFY(!on("restorationCheck"));
    }

    // The About box, and the real desktop's question looked at while it waits
    // for an answer.
    void theBoxesAreLight()
    {
        AboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QList<QImage> images{drawn(&about)};
        SystemDesktop desktop;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                images.append(drawn(box));
                box->reject();
            }
        });
        desktop.confirm(QStringLiteral("初期化確認"), QStringLiteral("初期化してよろしいですか？"));
        QCOMPARE(images.size(), 2);
        for (const QImage &image : images) {
            QCOMPARE(mostOf(image), QColor(0xEFEFEF));
            QVERIFY(hasDarkText(image));
        }
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "tst_dark_desktop.moc"
