/*
 * Checks composeReport on BoardSnapshot values built by houseBattle. The CRLF-separated report has
 * a header, a column heading, three map rows with three cells per house, a legend, and the
 * schedule of awaiting posts. freshBoard pins the whole text, scheduleInSlotOrderWestFirst the
 * schedule's order and wording, and symbols the single cell each slot status changes.
 */
#include "report/report.h"

#include <QTest>

using namespace vantor;

namespace {

BoardSnapshot houseBattle()
{
    BoardSnapshot board;
    board.westName = QStringLiteral("徳川家");
    board.eastName = QStringLiteral("北条家");
    // Each slot's caption comes from Post, so the schedule lines use the same captions as the
    // program.
    for (int slot = 0; slot < SlotCount; ++slot)
        board.captions[slot] = Post(slot).caption();
    board.nowText = QStringLiteral("21:05");
    board.elapsedText = QStringLiteral("00:35");
    return board;
}

// Index 0 is the header and index 1 the column heading, so wings 0 to 2 select the three map rows.
QString mapLine(const QString &report, int wing)
{
    return report.split(QStringLiteral("\r\n")).at(2 + wing);
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void freshBoard();
    void scheduleInSlotOrderWestFirst();
    void symbols_data();
    void symbols();
};

void TestReport::freshBoard()
{
    const QString expected = QStringLiteral(
        "～合戦状況21:05(00:35経過)現在～\r\n"
        "　　　　西　　　　東\r\n"
        "　　　■■■　　□□□\r\n"
        "　　　■■■　　□□□\r\n"
        "　　　■■■　　□□□\r\n"
        "\r\n"
        "徳川家健在■　　北条家健在□\r\n"
        "徳川家未配置▲　北条家未配置△\r\n"
        "徳川家取付☆　　北条家取付★\r\n"
        "\r\n"
        "～　武将配置予定時刻　～\r\n"
        " 情報は特にありません\r\n");
    // With default statuses, every cell shows its house's present symbol and the schedule holds
    // only its no-information line.
    const QString report = composeReport(houseBattle());
    QCOMPARE(report, expected);

    // The blanks of the map heading are ideographic spaces, three bytes each.
    const QByteArray idSpace4 = QByteArray("\xE3\x80\x80").repeated(4);
    // Comparing raw UTF-8 bytes catches an ASCII space in the heading, which would look alike on
    // screen.
    QCOMPARE(report.toUtf8().split('\n').at(1), idSpace4 + "\xE8\xA5\xBF" + idSpace4 + "\xE6\x9D\xB1\r");
}

// A time left empty is unknown to the reader of the chat, not missing.
void TestReport::scheduleInSlotOrderWestFirst()
{
    // Only awaiting slots are listed, with west slots before east and in slot order within each
    // house: 1, 7, 10, 16, whatever order the statuses were set in.
    BoardSnapshot board = houseBattle();
    board.westMainNames[1] = QStringLiteral("大久保忠世");
    board.eastMainNames[1] = QStringLiteral("北条氏規");
    board.westMainNames[7] = QStringLiteral("本多忠勝");
    board.eastMainNames[10] = QStringLiteral("北条綱成");
    board.westMainNames[16] = QStringLiteral("酒井忠次");
    board.eastMainNames[16] = QStringLiteral("北条氏照");
    board.timeTexts[1] = QStringLiteral("22:10");
    board.timeTexts[7] = QStringLiteral("21:40");
    board.timeTexts[16] = QStringLiteral("22:45");
    // A rival-awaiting post names the rival house and its name first, with the own house and name
    // in parentheses. An own-awaiting post names only its own, and slot 10, which has no time,
    // shows the unknown mark.
    board.statuses[16] = RivalAwaiting;
    board.statuses[7] = OwnAwaiting;
    board.statuses[10] = OwnAwaiting;
    board.statuses[1] = RivalAwaiting;

    QCOMPARE(composeReport(board), QStringLiteral(
        "～合戦状況21:05(00:35経過)現在～\r\n"
        "　　　　西　　　　東\r\n"
        "　　　■■■　　□□□\r\n"
        "　　　△■▲　　△□▲\r\n"
        "　　　■■■　　□□□\r\n"
        "\r\n"
        "徳川家健在■　　北条家健在□\r\n"
        "徳川家未配置▲　北条家未配置△\r\n"
        "徳川家取付☆　　北条家取付★\r\n"
        "\r\n"
        "～　武将配置予定時刻　～\r\n"
        "徳川家中翼後詰：北条家・北条氏規(徳川家・大久保忠世)→22:10\r\n"
        "徳川家中翼先鋒：徳川家・本多忠勝→21:40\r\n"
        "北条家中翼先鋒：北条家・北条綱成→不明\r\n"
        "北条家中翼後詰：徳川家・酒井忠次(北条家・北条氏照)→22:45\r\n"));
}

void TestReport::symbols_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<PostStatus>("status");
    QTest::addColumn<bool>("restoration");
    QTest::addColumn<int>("wing");
    QTest::addColumn<QString>("line");

    // Slot s of a house sits in row s % 3 and column s / 3, with east slots counted from 9. So
    // slot 5 is row 2, middle, and slot 14 is east slot 5, also row 2, middle.
    QTest::newRow("west present") << 0 << OwnPresent << false << 0 << QStringLiteral("　　　■■■　　□□□");
    QTest::newRow("west fighting") << 3 << OwnFighting << false << 0 << QStringLiteral("　　　■★■　　□□□");
    // Symbols follow the house, not the status alone: a west rival-awaiting post shows the same
    // triangle as an east own-awaiting post.
    QTest::newRow("west rival awaiting") << 6 << RivalAwaiting << false << 0 << QStringLiteral("　　　■■△　　□□□");
    QTest::newRow("west rival present") << 1 << RivalPresent << false << 1 << QStringLiteral("　　　□■■　　□□□");
    QTest::newRow("west rival fighting") << 5 << RivalFighting << false << 2 << QStringLiteral("　　　■☆■　　□□□");
    QTest::newRow("west own awaiting") << 8 << OwnAwaiting << false << 2 << QStringLiteral("　　　■■▲　　□□□");
    QTest::newRow("east present") << 9 << OwnPresent << false << 0 << QStringLiteral("　　　■■■　　□□□");
    QTest::newRow("east fighting") << 12 << OwnFighting << false << 0 << QStringLiteral("　　　■■■　　□☆□");
    QTest::newRow("east rival awaiting") << 15 << RivalAwaiting << false << 0 << QStringLiteral("　　　■■■　　□□▲");
    QTest::newRow("east rival present") << 10 << RivalPresent << false << 1 << QStringLiteral("　　　■■■　　■□□");
    QTest::newRow("east rival fighting") << 14 << RivalFighting << false << 2 << QStringLiteral("　　　■■■　　□★□");
    QTest::newRow("east own awaiting") << 17 << OwnAwaiting << false << 2 << QStringLiteral("　　　■■■　　□□△");
    // With restoration set, the first east column is drawn blank. Slot 11's fighting status
    // vanishes, while slot 13, beside the blanked slot 10, still shows its symbol.
    QTest::newRow("restored vanguard") << 11 << RivalFighting << true << 2 << QStringLiteral("　　　■■■　　　□□");
    QTest::newRow("restored middle line drawn") << 13 << RivalPresent << true << 1 << QStringLiteral("　　　■■■　　　■□");
}

void TestReport::symbols()
{
    QFETCH(int, slot);
    QFETCH(PostStatus, status);
    QFETCH(bool, restoration);
    QFETCH(int, wing);
    QFETCH(QString, line);

    BoardSnapshot board = houseBattle();
    board.restoration = restoration;
    board.statuses[slot] = status;
    // Only the map row of the wing under test is compared, so each row checks one changed cell
    // against an otherwise fresh board.
    QCOMPARE(mapLine(composeReport(board), wing), line);
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
