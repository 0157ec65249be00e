#include "app/faction_chooser.h"

#include "app/desktop_look.h"
#include "app/twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace vantor;

namespace {

const QColor Blue(0x8080FF);
const QColor Red(0xFF8080);

template <typename T = QWidget>
T *control(const QWidget &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("the chooser has no control named %s", qPrintable(name));
    return found;
}

// The dialog and its controls, found by name as the rest of the program would.
struct Chooser {
    FactionChooser dialog;
    QListWidget *lists[2] = {control<QListWidget>(dialog, "westList"), control<QListWidget>(dialog, "eastList")};
    QCheckBox *restoration = control<QCheckBox>(dialog, "restorationCheck");
    QRadioButton *options[2] = {control<QRadioButton>(dialog, "defaultColoursOption"),
                                control<QRadioButton>(dialog, "battleColoursOption")};
    QPushButton *ok = control<QPushButton>(dialog, "okButton");
    QLabel *note = control<QLabel>(dialog, "okNote");
    QGroupBox *westFrame = control<QGroupBox>(dialog, "westFrame");
    QGroupBox *eastFrame = control<QGroupBox>(dialog, "eastFrame");

    void pick(int west, int east) { lists[0]->setCurrentRow(west), lists[1]->setCurrentRow(east); }

    // What the player does, in order: "W:E" picks a pair, "battle" or "default"
    // clicks a colour option, "restoration" the check box, "ok" ＯＫ, "close"
    // closes the dialog and "reset" starts it again.
    void play(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.contains(u':'))
                pick(step.section(u':', 0, 0).toInt(), step.section(u':', 1).toInt());
            else if (step == u"battle" || step == u"default")
                options[step == u"battle"]->click();
            else if (step == u"restoration")
                restoration->click();
            else if (step == u"ok")
                ok->click();
            else if (step == u"reset")
                dialog.resetToStart();
            else if (step == u"close") {
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                dialog.close();
            }
        }
    }
};

QColor back(const QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList factions(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << factionName(i);
    return texts;
}

// What a screen reader calls each stop of the keys: the lists have no caption
// to lend them a name.
const QHash<QString, QString> SpokenNames{{"westList", "西軍の勢力"}, {"eastList", "東軍の勢力"},
                                          {"restorationCheck", "御家復興勢力"},
                                          {"defaultColoursOption", "デフォルトカラー"},
                                          {"battleColoursOption", "東西対抗大合戦カラー"}, {"okButton", "ＯＫ"}};

// Whether the list draws its chosen entry in the highlight colour.
bool highlightsItsChoice(const QListWidget *list)
{
    const QRect entry = list->visualItemRect(list->currentItem());
    const QImage drawn = list->viewport()->grab(entry).toImage().convertToFormat(QImage::Format_RGB32);
    const auto *pixels = reinterpret_cast<const QRgb *>(drawn.constBits());
    const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    return std::find(pixels, pixels + drawn.width() * drawn.height(), highlight) != pixels + drawn.width() * drawn.height();
}

// Start values everywhere: the lists in their fifteen-entry form on 徳川家 and
// 北条家, default colours painted, restoration unticked and available, OK allowed.
void verifyStartState(const Chooser &c)
{
    QCOMPARE(c.dialog.choice(), FactionChoice{});
    QCOMPARE(entries(c.lists[0]), factions(14) << QStringLiteral("東西対抗大合戦"));
    QCOMPARE(entries(c.lists[1]), entries(c.lists[0]));
    QVERIFY(c.options[0]->isChecked() && c.restoration->isEnabled() && c.ok->isEnabled());
    QVERIFY(c.note->text().isEmpty() && c.ok->toolTip().isEmpty());
    QCOMPARE(back(c.westFrame), Blue);
    QCOMPARE(back(c.eastFrame), Red);
    QCOMPARE(back(c.restoration), Red);
}

} // namespace

class FactionChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpDesktopLook(*qApp); }

    // In the program's own look and font, the designed lists show every entry
    // whole: none hides behind a scroll bar or below the fold, none is cut.
    void everyEntryShowsWhole()
    {
        Chooser c;
        c.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.dialog));
        for (const QListWidget *list : c.lists) {
            QCOMPARE(list->size(), twipsRect(0, 0, 2775, 2760).size());
            QCOMPARE(list->verticalScrollBar()->maximum(), 0);
            // A glyph fills at most the font's em.
            const int em = QFontInfo(list->font()).pixelSize();
            for (int row = 0; row < list->count(); ++row) {
                const QRect item = list->visualItemRect(list->item(row));
                QVERIFY2(list->viewport()->rect().contains(item), qPrintable(list->item(row)->text()));
                QVERIFY(item.height() >= em);
            }
        }
    }

    // Which pairs OK takes is the rules' (tests/roster); the chooser says why
    // not in a note, and follows the pair with the restoration check box and
    // the colours: the great battle on both sides forces its colours and rules
    // out restoration, leaving it keeps the colours until the player changes them.
    void choicesFollowTheRules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<bool>("checkTicked");
        QTest::addColumn<bool>("battleColours");
        QTest::addColumn<QString>("whyNoOk");

        const QString allowed;
        const QString sameHouse = QStringLiteral("西軍と東軍に同じ勢力は選べません");
        const QString oneSided = QStringLiteral("東西対抗大合戦は両軍とも選んでください");
        const QString unchosen = QStringLiteral("両軍の勢力を選んでください");
        QTest::newRow("two houses under battle colours with restoration")
            << QStringList{"battle", "restoration", "13:0"} << true << true << true << allowed;
        QTest::newRow("same house keeps the restoration tick")
            << QStringList{"restoration", "3:3"} << true << true << false << sameHouse;
        QTest::newRow("battle entry on one side allows default")
            << QStringList{"14:2", "battle", "default"} << true << false << false << oneSided;
        QTest::newRow("battle entry on both sides clears restoration")
            << QStringList{"restoration", "14:14"} << false << false << true << allowed;
        QTest::newRow("battle entry on both sides undoes default")
            << QStringList{"14:14", "default", "battle", "default"} << false << false << true << allowed;
        QTest::newRow("leaving the battle entry on one side")
            << QStringList{"restoration", "14:14", "14:7"} << true << false << true << oneSided;
        QTest::newRow("nothing on the West") << QStringList{"-1:2"} << true << false << false << unchosen;
    }

    void choicesFollowTheRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, checkEnabled);
        QFETCH(bool, checkTicked);
        QFETCH(bool, battleColours);
        QFETCH(QString, whyNoOk);
        Chooser c;
        c.play(steps);

        QCOMPARE(c.restoration->isEnabled(), checkEnabled);
        QCOMPARE(c.restoration->isChecked(), checkTicked);
        QCOMPARE(c.options[1]->isChecked(), battleColours);
        QCOMPARE(c.options[0]->isChecked(), !battleColours);
        QCOMPARE(c.dialog.choice().Colours, battleColours ? ColourScheme::BattleColours : ColourScheme::DefaultColours);
        QCOMPARE(back(c.westFrame), battleColours ? Red : Blue);
        QCOMPARE(back(c.eastFrame), battleColours ? Blue : Red);
        QCOMPARE(back(c.restoration), battleColours ? Blue : Red);
        // What is drawn, not only what the palette holds: a check box fills
        // from another colour role than a frame.
        const QImage drawn = c.restoration->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), battleColours ? Blue : Red);

        QCOMPARE(c.ok->isEnabled(), whyNoOk.isEmpty());
        QCOMPARE(c.ok->toolTip(), whyNoOk);
        QCOMPARE(c.note->text().remove(QLatin1Char('\n')), whyNoOk);
        // The note is read whole, in the room left beside the designed controls.
        const QSize text = c.note->fontMetrics().size(0, c.note->text());
        QVERIFY2(c.note->contentsRect().height() >= text.height() && c.note->contentsRect().width() >= text.width(),
                 qPrintable(c.note->text()));
        for (const char *designed : {"eastFrame", "schemeFrame", "okButton"})
            QVERIFY2(!c.note->geometry().intersects(control(c.dialog, designed)->geometry()), designed);
    }

    void ctrlClickCannotEmptyASide()
    {
        Chooser c;
        c.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.dialog));
        QListWidget *west = c.lists[0];
        const QRect entry = west->visualItemRect(west->item(4));
        QTest::mouseClick(west->viewport(), Qt::LeftButton, Qt::ControlModifier, entry.center());
        QCOMPARE(west->selectedItems().size(), 1);
        QCOMPARE(west->selectedItems().constFirst(), west->item(4));
        QCOMPARE(c.dialog.choice().WestFaction, 4);
    }

    // Tab skips what is greyed and enters the colour pair at the option that is
    // on; only the list with the keys highlights its choice; Return takes an
    // allowed choice from a list, and Escape closes as the close command does.
    void keyboard_data()
    {
        QTest::addColumn<int>("west");
        QTest::addColumn<int>("east");
        QTest::addColumn<QString>("tabStops");
        QTest::newRow("two houses") << 4 << 2 << "westList eastList restorationCheck defaultColoursOption okButton";
        QTest::newRow("great battle") << 14 << 14 << "westList eastList battleColoursOption okButton";
        QTest::newRow("same house") << 3 << 3 << "westList eastList restorationCheck defaultColoursOption";
    }

    void keyboard()
    {
        QFETCH(int, west);
        QFETCH(int, east);
        QFETCH(QString, tabStops);
        const QStringList stops = tabStops.split(QLatin1Char(' '));

        Chooser c;
        c.pick(west, east);
        const FactionChoice picked = c.dialog.choice();
        c.dialog.show();
        c.dialog.activateWindow(); // a bare X server has no window manager to do it
        QVERIFY(QTest::qWaitForWindowActive(&c.dialog));
        for (int i = 0; i <= stops.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), stops[i % stops.size()]);
            QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name),
                     SpokenNames.value(focus->objectName()));
            for (const QListWidget *list : c.lists)
                QVERIFY2(highlightsItsChoice(list) == (list == focus), qPrintable(list->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c.lists[0]);

        QTest::keyClick(c.lists[0], Qt::Key_Return);
        if (stops.contains(QStringLiteral("okButton"))) {
            QCOMPARE(c.dialog.result(), int(QDialog::Accepted));
            QVERIFY(!c.dialog.isVisible());
            QCOMPARE(c.dialog.choice().WestFaction, picked.WestFaction);
            return;
        }
        QTest::mouseClick(c.ok, Qt::LeftButton);
        QVERIFY(c.dialog.isVisible());
        QCOMPARE(c.dialog.choice(), picked);
        QTest::keyClick(c.lists[0], Qt::Key_Escape);
        QVERIFY(!c.dialog.isVisible());
        QCOMPARE(c.dialog.result(), int(QDialog::Rejected));
        verifyStartState(c);
    }

    // OK keeps the choice, the great battle as the sixteen factions' 西軍 and
    // 東軍; closing without OK, or the chooser started again, brings back the
    // start values.
    void howTheChoiceEnds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("result");
        QTest::addColumn<FactionChoice>("kept"); // the start values when nothing is kept
        const QStringList houses{"battle", "0:13", "restoration"};
        const QStringList greatBattle{"restoration", "14:14", "ok"};
        QTest::newRow("untouched") << QStringList{} << int(QDialog::Rejected) << FactionChoice{};
        QTest::newRow("OK on two houses") << houses + QStringList{"ok"} << int(QDialog::Accepted)
                                          << FactionChoice{0, 13, ColourScheme::BattleColours, 1};
        QTest::newRow("OK on the great battle") << greatBattle << int(QDialog::Accepted)
                                                << FactionChoice{14, 15, ColourScheme::BattleColours, 0};
        QTest::newRow("closed after a choice of houses") << houses + QStringList{"close"} << int(QDialog::Rejected)
                                                         << FactionChoice{};
        QTest::newRow("closed after the great battle") << greatBattle + QStringList{"close"} << int(QDialog::Rejected)
                                                       << FactionChoice{};
        QTest::newRow("started again after a choice of houses") << houses + QStringList{"reset"}
                                                                << int(QDialog::Rejected) << FactionChoice{};
        QTest::newRow("started again after the great battle") << greatBattle + QStringList{"reset"}
                                                              << int(QDialog::Accepted) << FactionChoice{};
    }

    void howTheChoiceEnds()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, result);
        QFETCH(FactionChoice, kept);
        Chooser c;
        QCOMPARE(c.dialog.windowTitle(), QStringLiteral("勢力選択"));
        c.play(steps);

        QCOMPARE(c.dialog.result(), result);
        if (kept == FactionChoice{})
            return verifyStartState(c);
        QCOMPARE(c.dialog.choice(), kept);
        QCOMPARE(entries(c.lists[0]), kept.WestFaction == 14 ? factions(16) : factions(14) << QStringLiteral("東西対抗大合戦"));
        QCOMPARE(entries(c.lists[1]), entries(c.lists[0]));
        QCOMPARE(back(c.westFrame), Red); // both under the battle colours
        QCOMPARE(back(c.eastFrame), Blue);
    }
};

QTEST_MAIN(FactionChooserTest)
#include "tst_faction_chooser.moc"
