// The rules the window calls on every click and tick, alone: no widgets, inputs
// cycled so that no call repeats the one before.
#include "bench_timing.h"

#include "board/balance.h"
#include "board/post_display.h"
#include "board/schedule.h"
#include "clock/clock_helpers.h"
#include "clock/end_forecast.h"
#include "clock/numeric_text.h"
#include "clock/typed_time.h"
#include "report/report.h"
#include "roster/roster.h"
#include "score/score_rules.h"

#include <QStringList>

using namespace vantor;
using namespace vantor::bench;

namespace {

// Passed to perCall with each lambda as its batch count and its calls per batch; composeReport
// alone takes a tenth of Calls.
constexpr int Batches = 201;
constexpr int Calls = 2000;

// Slot s takes status (i + 7s) mod 6, so neighbouring i shift every slot's status. For example, i
// = 1 and s = 2 give 15 mod 6 = 3.
std::array<PostStatus, SlotCount> statusesFor(int i)
{
    std::array<PostStatus, SlotCount> statuses{};
    for (int s = 0; s < SlotCount; ++s)
        statuses[s] = PostStatus((i + s * 7) % 6);
    return statuses;
}

// Built once, outside the timing. The statuses cycle through all six by slot, and only every third
// slot (s mod 3 == 2) carries a time text.
BoardSnapshot snapshot()
{
    BoardSnapshot board;
    board.westName = QStringLiteral("徳川家");
    board.eastName = QStringLiteral("北条家");
    for (int s = 0; s < SlotCount; ++s) {
        board.statuses[s] = PostStatus(s % 6);
        board.westMainNames[s] = rosterName(4, Army::West, Post(s), 0);
        board.eastMainNames[s] = rosterName(2, Army::East, Post(s), 0);
        board.captions[s] = Post(s).caption();
        board.timeTexts[s] = s % 3 == 2 ? QStringLiteral("13:45") : QString();
    }
    board.nowText = QStringLiteral("12:45");
    board.elapsedText = QStringLiteral("01:10");
    return board;
}

} // namespace

int main()
{
    header("Rules alone");
    // Slot, status and colour scheme each cycle at their own rate (i mod SlotCount, i mod 6, the
    // low bit), so consecutive calls differ.
    report("postLook", perCall([](int i) { keep(postLook(Post(i % SlotCount), PostStatus(i % 6), ColourScheme(i & 1))); }, Batches, Calls));

    // The 64 boards are built before timing, so the timed calls only index the vector and never
    // build arrays.
    std::vector<std::array<PostStatus, SlotCount>> boards;
    for (int i = 0; i < 64; ++i)
        boards.push_back(statusesFor(i));
    report("ratesFromStatuses", perCall([&](int i) { keep(ratesFromStatuses(boards[i % 64])); }, Batches, Calls));
    // The west rate runs 0 to 21 while the east stays 0, with the scheme alternating.
    report("balanceCells",
           perCall([](int i) { keep(balanceCells(Rates{i % 22, 0}, ColourScheme(i & 1))); }, Batches, Calls));

    report("evaluateEnd",
           perCall(
               [](int i) {
                   // The fields cycle with strides 1, 7 and 13 over different moduli, so no two
                   // neighbouring calls share inputs.
                   keep(evaluateEnd(EndInputs{double(i % 9000), double((i * 7) % 9000), double(i % 22), 0,
                                              i % 1440, (i * 13) % 1440}));
               },
               Batches, Calls));

    const BoardSnapshot board = snapshot();
    // The timed call gets Calls / 10, or 200 calls per batch.
    report("composeReport (18 posts)", perCall([&](int) { keep(composeReport(board)); }, Batches, Calls / 10));

    // The six texts mix short counts, h:mm times, letters, 24:00 and a six-character text, so both
    // readable and refused inputs are timed.
    const QStringList elapsed{QStringLiteral("1:05"), QStringLiteral("12:30"), QStringLiteral("45"),
                              QStringLiteral("abc"), QStringLiteral("24:00"), QStringLiteral("123456")};
    report("readElapsedText", perCall([&](int i) { keep(readElapsedText(elapsed[i % 6])); }, Batches, Calls));
    report("readPlacementText", perCall([&](int i) { keep(readPlacementText(elapsed[i % 6])); }, Batches, Calls));

    // The texts include a fraction, a negative, leading spaces before trailing letters, an
    // exponent and an empty text.
    const QStringList scores{QStringLiteral("1350"), QStringLiteral("0.5"), QStringLiteral("-40"),
                             QStringLiteral("  42abc"), QStringLiteral("1e9"), QStringLiteral("")};
    report("numericValue", perCall([&](int i) { keep(numericValue(scores[i % 6])); }, Batches, Calls));
    // The low bit of i alternates the step between up and down.
    report("steppedScore", perCall([&](int i) { keep(steppedScore(scores[i % 6], 100, i & 1 ? StepDirection::Down : StepDirection::Up)); }, Batches, Calls));
    report("accruedScore", perCall([&](int i) { keep(accruedScore(scores[i % 6], i % 22, 1)); }, Batches, Calls));
    report("formatMinutesHHMM", perCall([](int i) { keep(formatMinutesHHMM(i % 3000)); }, Batches, Calls));
    // i mod 1440 - 60 gives -60 to 1379, so negative minute counts are timed too.
    report("placementTooltip", perCall([](int i) { keep(placementTooltip(i % 1440 - 60)); }, Batches, Calls));
    // Due times an hour ahead, due and a day past, as the tick meets them.
    const QDateTime noon(QDate(2024, 1, 10), QTime(12, 0), Qt::UTC);
    // The now value passed in moves from noon up to 599 seconds past it.
    const std::array<QDateTime, 3> due{noon.addSecs(3600), noon, noon.addDays(-1)};
    report("minutesUntilDue + isDue",
           perCall([&](int i) { keep(isDue(minutesUntilDue(due[i % 3], noon.addSecs(i % 600)))); }, Batches, Calls));
    // The army alternates with bit 0 and the last argument with bit 1.
    report("rosterName", perCall([](int i) { keep(rosterName(i % 14, (i & 1) ? Army::East : Army::West, Post(i % SlotCount), (i >> 1) & 1)); }, Batches, Calls));
    return 0;
}
