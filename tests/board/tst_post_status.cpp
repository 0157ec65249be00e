/*
 * Checks the fixed layout of the board's posts and the rules by which a post's status moves and
 * scores. Slot rows pin each slot's army, caption, wing, line, weight and main-general points, and
 * mirroring pairs each slot with the slot opposite it. Status rows tie each status to its kind, to
 * whether it counts as taken and to which army holds the post. Ring rows fix the neighbour of each
 * status for every kind of step. Score rows fix which army is credited or debited when a main
 * general falls or is taken back.
 */
#include "board/post_status.h"

#include <QTest>

using namespace vantor;

class TstPostStatus : public QObject {
    Q_OBJECT

private slots:
    void postsBySlot_data();
    void postsBySlot();
    void mirroredSlotsShareTheirPost();
    void statuses_data();
    void statuses();
    void ring_data();
    void ring();
    void scoreChanges_data();
    void scoreChanges();
};

void TstPostStatus::postsBySlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<Army>("army");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Wing>("wing");
    QTest::addColumn<PostLine>("line");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("points");

    // addRow names each row after its slot.
    const auto row = [](int slot, Army army, const char16_t *caption, Wing wing, PostLine line, int weight, int points) {
        QTest::addRow("slot %d", slot) << slot << army << QString::fromUtf16(caption) << wing << line << weight << points;
    };
    // Slots 0 to 8 are West and 9 to 17 East. The East slots run in mirrored order, so slot 9
    // faces slot 8 under the same caption. Weight and points grow from vanguard (1, 200) through
    // middle (2, 300) to rear guard (4, 400).
    row(0, Army::West, u"左翼後詰", Wing::Left, PostLine::RearGuard, 4, 400);
    row(1, Army::West, u"中翼後詰", Wing::Middle, PostLine::RearGuard, 4, 400);
    row(2, Army::West, u"右翼後詰", Wing::Right, PostLine::RearGuard, 4, 400);
    row(3, Army::West, u"左翼中備", Wing::Left, PostLine::Middle, 2, 300);
    row(4, Army::West, u"中翼中備", Wing::Middle, PostLine::Middle, 2, 300);
    row(5, Army::West, u"右翼中備", Wing::Right, PostLine::Middle, 2, 300);
    row(6, Army::West, u"左翼先鋒", Wing::Left, PostLine::Vanguard, 1, 200);
    row(7, Army::West, u"中翼先鋒", Wing::Middle, PostLine::Vanguard, 1, 200);
    row(8, Army::West, u"右翼先鋒", Wing::Right, PostLine::Vanguard, 1, 200);
    row(9, Army::East, u"右翼先鋒", Wing::Right, PostLine::Vanguard, 1, 200);
    row(10, Army::East, u"中翼先鋒", Wing::Middle, PostLine::Vanguard, 1, 200);
    row(11, Army::East, u"左翼先鋒", Wing::Left, PostLine::Vanguard, 1, 200);
    row(12, Army::East, u"右翼中備", Wing::Right, PostLine::Middle, 2, 300);
    row(13, Army::East, u"中翼中備", Wing::Middle, PostLine::Middle, 2, 300);
    row(14, Army::East, u"左翼中備", Wing::Left, PostLine::Middle, 2, 300);
    row(15, Army::East, u"右翼後詰", Wing::Right, PostLine::RearGuard, 4, 400);
    row(16, Army::East, u"中翼後詰", Wing::Middle, PostLine::RearGuard, 4, 400);
    row(17, Army::East, u"左翼後詰", Wing::Left, PostLine::RearGuard, 4, 400);
}

void TstPostStatus::postsBySlot()
{
    QFETCH(int, slot);
    QFETCH(Army, army);
    QFETCH(QString, caption);
    QFETCH(Wing, wing);
    QFETCH(PostLine, line);
    QFETCH(int, weight);
    QFETCH(int, points);

    const Post post(slot);
    QCOMPARE(post.army(), army);
    QCOMPARE(post.caption(), caption);
    // The place name is the caption with the army's word put in front of it.
    QCOMPARE(post.placeName(), (army == Army::West ? QStringLiteral("西軍の") : QStringLiteral("東軍の")) + caption);
    QCOMPARE(post.wing(), wing);
    QCOMPARE(post.line(), line);
    QCOMPARE(post.weight(), weight);
    QCOMPARE(post.mainGeneralPoints(), points);
    // Column and row must lead back to the same post, keeping grid position and slot number
    // one-to-one.
    QCOMPARE(Post::at(post.column(), post.row()), post);
    // A restoration faction fields no East vanguard.
    QVERIFY(post.shownFor(false));
    QCOMPARE(post.shownFor(true), !(slot >= 9 && slot <= 11));
}

void TstPostStatus::mirroredSlotsShareTheirPost()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Post post(slot);
        const Post mirror = post.mirrored();
        // Mirroring maps slot n to 17 − n, so 4 goes to 13, and mirroring twice gives the original
        // post back.
        QCOMPARE(mirror.slot(), 17 - slot);
        QCOMPARE(mirror.mirrored(), post);
        QCOMPARE(opposing(post.army()), mirror.army());
        QCOMPARE(mirror.caption(), post.caption());
        // seenFrom gives the slot's index as each army sees the board: unchanged for West,
        // mirrored for East.
        QCOMPARE(post.seenFrom(Army::West), slot);
        QCOMPARE(post.seenFrom(Army::East), 17 - slot);
    }
}

void TstPostStatus::statuses_data()
{
    QTest::addColumn<PostStatus>("status");
    QTest::addColumn<bool>("heldByOwnArmy");
    QTest::addColumn<StatusKind>("kind");

    // Statuses 0, 1 and 5 leave the post with its own army; statuses 2, 3 and 4 mean the rival
    // holds it.
    QTest::newRow("0 own present") << OwnPresent << true << StatusKind::Present;
    QTest::newRow("1 own fighting") << OwnFighting << true << StatusKind::Fighting;
    QTest::newRow("2 rival awaiting") << RivalAwaiting << false << StatusKind::Awaiting;
    QTest::newRow("3 rival present") << RivalPresent << false << StatusKind::Present;
    QTest::newRow("4 rival fighting") << RivalFighting << false << StatusKind::Fighting;
    QTest::newRow("5 own awaiting") << OwnAwaiting << true << StatusKind::Awaiting;
}

void TstPostStatus::statuses()
{
    QFETCH(PostStatus, status);
    QFETCH(bool, heldByOwnArmy);
    QFETCH(StatusKind, kind);

    QCOMPARE(statusKind(status), kind);
    QCOMPARE(isTaken(status), !heldByOwnArmy);
    // Slots 0, 8, 9 and 17 are the first and last slots of each army, so both armies and both ends
    // of their ranges are checked.
    for (int slot : {0, 8, 9, 17}) {
        const Army own = Post(slot).army();
        QCOMPARE(holdingArmy(Post(slot), status), heldByOwnArmy ? own : opposing(own));
    }
}

void TstPostStatus::ring_data()
{
    QTest::addColumn<PostStatus>("from");
    QTest::addColumn<PostStep>("step");
    QTest::addColumn<PostStatus>("to");

    // Forward moves status n to n + 1 and wraps 5 to 0; back moves n to n − 1 and wraps 0 to 5. A
    // forward step without points lands on the same status as a plain forward step; only the
    // scoring differs.
    const PostStatus forward[6] = {OwnFighting, RivalAwaiting, RivalPresent, RivalFighting, OwnAwaiting, OwnPresent};
    const PostStatus back[6] = {OwnAwaiting, OwnPresent, OwnFighting, RivalAwaiting, RivalPresent, RivalFighting};
    for (int from = 0; from < 6; ++from) {
        const PostStatus status = PostStatus(from);
        QTest::addRow("%d forward", from) << status << PostStep::Forward << forward[from];
        QTest::addRow("%d forward without points", from) << status << PostStep::ForwardWithoutPoints << forward[from];
        QTest::addRow("%d back", from) << status << PostStep::Back << back[from];
    }
}

void TstPostStatus::ring()
{
    QFETCH(PostStatus, from);
    QFETCH(PostStep, step);
    QFETCH(PostStatus, to);

    QCOMPARE(steppedStatus(from, step), to);
}

// Who gains or loses a fallen main general's points, by the status stepped
// into and the step; 0 points stands for no change at all.
void TstPostStatus::scoreChanges_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("status");
    QTest::addColumn<PostStep>("step");
    QTest::addColumn<Army>("army");
    QTest::addColumn<int>("points");

    // The status column is the status stepped into. A forward step into an awaiting status credits
    // the army that then holds the post: slot 0 into 2 (rival awaiting) gives East the rear
    // guard's 400. A back step into a fighting status debits the army opposite the new holder:
    // slot 0 into 1 takes 400 back from East.
    QTest::newRow("West rear guard falls: East credited") << 0 << 2 << PostStep::Forward << Army::East << 400;
    QTest::newRow("taken back: East debited") << 0 << 1 << PostStep::Back << Army::East << -400;
    QTest::newRow("East general on West post falls: West") << 4 << 5 << PostStep::Forward << Army::West << 300;
    QTest::newRow("taken back into the fight: West debited") << 4 << 4 << PostStep::Back << Army::West << -300;
    QTest::newRow("East vanguard falls: West credited") << 9 << 2 << PostStep::Forward << Army::West << 200;
    QTest::newRow("West general on East rear guard falls: East") << 17 << 5 << PostStep::Forward << Army::East << 400;
    // In these rows the army column is never read; the test only checks that no change is
    // reported.
    QTest::newRow("without points moves none") << 0 << 2 << PostStep::ForwardWithoutPoints << Army::West << 0;
    QTest::newRow("back into awaiting moves none") << 0 << 5 << PostStep::Back << Army::West << 0;
    QTest::newRow("forward into fighting moves none") << 0 << 1 << PostStep::Forward << Army::West << 0;
    QTest::newRow("present moves none") << 0 << 3 << PostStep::Forward << Army::West << 0;
}

void TstPostStatus::scoreChanges()
{
    QFETCH(int, slot);
    QFETCH(int, status);
    QFETCH(PostStep, step);
    QFETCH(Army, army);
    QFETCH(int, points);
    const auto change = mainGeneralScoreChange(Post(slot), PostStatus(status), step);
    // A change must exist exactly when the row expects non-zero points, so a reported change
    // carrying 0 points fails the test.
    QCOMPARE(change.has_value(), points != 0);
    if (change) {
        QCOMPARE(change->army, army);
        QCOMPARE(change->points, points);
    }
}

QTEST_GUILESS_MAIN(TstPostStatus)
#include "tst_post_status.moc"
