// What the window tells assistive technology: a box reads its whole value
// once and takes an assistive tool's text as typed; the post under the keys is
// heard when it changes, an unreadable typed time wherever the keys are. What
// readers speak of the announcer is each showing of its message.
#include "support/window_harness.h"

#include "app/board_text_box.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QtTest>

using namespace vantor;
using namespace vantor::testing;

namespace {

// The messages the window's announcer shows, in order.
class Listener : public QObject {
public:
    explicit Listener(const WindowHarness &h)
        : m_message(h.find<QWidget>(QStringLiteral("announcement")))
    {
        m_message->installEventFilter(this);
    }

    // The words shown since the last call.
    QStringList heard() { return std::exchange(m_heard, {}); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_heard.append(m_message->accessibleName());
        return false;
    }

private:
    QWidget *m_message;
    QStringList m_heard;
};

QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

BoardTextBox *timeBox(const WindowHarness &h, int slot)
{
    return h.post(slot)->findChild<BoardTextBox *>(QStringLiteral("timeBox"));
}

} // namespace

class SpokenBoardTest : public QObject {
    Q_OBJECT
private slots:
    // Orca builds the line it speaks from the box's runs of text attributes.
    void aBoxReadsAsOneRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a time") << "00:04";
        QTest::newRow("a single digit") << "0";
    }

    void aBoxReadsAsOneRun()
    {
        QFETCH(QString, text);
        BoardTextBox box;
        box.display(BoxView{text, TextCue::Plain, QString(), true});
        QAccessibleTextInterface *read = accessibleOf(&box)->textInterface();
        QVERIFY(read);
        for (int offset = 0; offset <= int(text.size()); ++offset) {
            int start = -1, end = -1;
            read->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
            QCOMPARE(read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        }
    }

    // Text an assistive tool writes is the player's typing, into the battle; a
    // greyed-out box takes none.
    void assistiveWritesAreTyped_data()
    {
        QTest::addColumn<QString>("box"); // elapsedBox, westScoreBox, or the time box of post 4
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("typed"); // what the battle holds after it

        QTest::newRow("elapsed set whole") << "elapsedBox" << "set 1:30" << "1:30";
        QTest::newRow("elapsed, a digit inserted") << "elapsedBox" << "insert 0 1" << "100:00";
        QTest::newRow("elapsed, characters deleted") << "elapsedBox" << "delete 0 3" << "00";
        QTest::newRow("elapsed, characters replaced") << "elapsedBox" << "replace 0 2 03" << "03:00";
        QTest::newRow("a post's time set whole") << "timeBox" << "set 9:05" << "9:05";
        QTest::newRow("a post's time, replaced") << "timeBox" << "replace 3 5 45" << "13:45";
        QTest::newRow("a greyed-out score") << "westScoreBox" << "set 500" << "0"; // 戦果表示 is off
    }

    void assistiveWritesAreTyped()
    {
        QFETCH(QString, box);
        QFETCH(QString, write);
        QFETCH(QString, typed);
        WindowHarness h(12, 0);
        h.battle->stepPost(4, PostStep::Back); // due at 13:00, its box open
        BoardTextBox *target = box == QLatin1String("timeBox") ? timeBox(h, 4) : h.find<BoardTextBox>(box);
        QAccessibleInterface *tool = accessibleOf(target);
        QAccessibleEditableTextInterface *edit = tool->editableTextInterface();
        QVERIFY(edit);
        const QStringList words = write.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("set"))
            tool->setText(QAccessible::Value, words[1]);
        else if (words[0] == QLatin1String("insert"))
            edit->insertText(words[1].toInt(), words[2]);
        else if (words[0] == QLatin1String("delete"))
            edit->deleteText(words[1].toInt(), words[2].toInt());
        else
            edit->replaceText(words[1].toInt(), words[2].toInt(), words[3]);
        const QString held = box == QLatin1String("timeBox")      ? h.battle->post(4).time.text
                             : box == QLatin1String("elapsedBox") ? h.battle->elapsed().text
                                                                  : h.battle->score(Army::West).text;
        QCOMPARE(held, typed);
        QCOMPARE(target->text(), typed);
    }

    // A reader keeps what it saw of a hidden part, and Qt tells it only that
    // the part shows again: shown, the part must be a new object to it, and
    // one that says it is visible.
    void aPartShownAgainIsMetAfresh_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("toggle");
        QTest::newRow("陣終了予想時刻 by 戦果表示") << "forecastCaption" << "battleResultsCheck";
        QTest::newRow("次の配置 from 編集") << "nextPlacementsList" << "nextPlacementsAction";
    }
    void aPartShownAgainIsMetAfresh()
    {
        QFETCH(QString, part);
        QFETCH(QString, toggle);
        WindowHarness h(12, 0);
        h.show();
        auto flip = [&] {
            if (auto *check = h.window->findChild<QCheckBox *>(toggle))
                check->click();
            else
                h.find<QAction>(toggle)->trigger();
        };
        QWidget *shown = h.find<QWidget>(part);
        if (shown->isVisible())
            flip();
        QVERIFY(!shown->isVisible());
        const QAccessible::Id whileHidden = QAccessible::uniqueId(accessibleOf(shown));
        QVERIFY(accessibleOf(shown)->state().invisible);

        flip();
        QVERIFY(shown->isVisible());
        QVERIFY(QAccessible::uniqueId(accessibleOf(shown)) != whileHidden);
        QVERIFY(!accessibleOf(shown)->state().invisible);
    }

    // Tab selects the box's text. Qt tells a reader of the focus once the box
    // has it: selected before that, the value is spoken twice.
    void aBoxTheTabKeyReachesSelectsOnceTheFocusIsTold()
    {
        WindowHarness h(12, 0);
        h.show();
        BoardTextBox *elapsed = h.find<BoardTextBox>(QStringLiteral("elapsedBox"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), elapsed);
        QVERIFY(!elapsed->hasSelectedText());
        QTRY_COMPARE(elapsed->selectedText(), elapsed->text());
    }

    // The player at a post hears each change of it, and only of it: not the
    // countdown's minutes, not a post elsewhere.
    void thePostUnderTheKeysIsHeardWhenItChanges()
    {
        WindowHarness h(12, 0);
        h.show();
        Listener reader(h);
        QTest::keyClick(h.post(0), Qt::Key_Right); // to post 3, 左翼中備
        QCOMPARE(QApplication::focusWidget(), h.post(3));
        QTest::keyClick(h.post(3), Qt::Key_Space);
        QCOMPARE(reader.heard(), QStringList{h.battle->post(3).spokenChange});
        QTest::keyClick(h.post(3), Qt::Key_Space);
        QCOMPARE(reader.heard(), QStringList{h.battle->post(3).spokenChange});

        h.desktop.set(12, 1); // a minute less to count down
        h.battle->tick();
        h.battle->stepPost(5, PostStep::Forward);
        QCOMPARE(reader.heard(), QStringList());
    }

    void anUnreadableTimeIsToldWhereverTheKeysAre()
    {
        WindowHarness h(12, 0, QuickWaits);
        h.show();
        Listener reader(h);
        h.battle->stepPost(4, PostStep::Back);
        h.battle->editTimeText(4, QStringLiteral("2"));
        QTRY_VERIFY(h.battle->post(4).time.cue == TextCue::Unreadable);
        // Where, then the battle's words of who and why.
        QCOMPARE(reader.heard(), QStringList{QStringLiteral("西軍の中翼中備：主将配置待ち、") + h.battle->post(4).accessibleDescription});
    }
};

QTEST_MAIN(SpokenBoardTest)
#include "tst_spoken_board.moc"
