// The board as it was designed, in twips, 1/1440 inch: where every control
// stands at the designed size and which font it takes. The window builds from
// this table, each post lays out its parts from it, and the scaler keeps every
// control at its designed place and size as the board grows and shrinks.
#pragma once

#include "app/twips.h"
#include "board/post.h"

#include <QRect>

namespace vantor::layout {

inline constexpr QRect Board = twipsRect(0, 0, 10800, 7560);
// The board with 次の配置 beside it, right of the East army's controls.
inline constexpr QRect BoardWithPlacements = twipsRect(0, 0, 13440, 7560);
inline constexpr QRect NextPlacementsFrame = twipsRect(10800, 120, 2580, 7365);
inline constexpr QRect NextPlacementsList = twipsRect(60, 240, 2460, 7020); // in its frame

// Top strip
inline constexpr QRect WestScoreBox = twipsRect(240, 540, 1095, 360);
inline constexpr QRect EastScoreBox = twipsRect(9360, 540, 1095, 360);
inline constexpr QRect WestFactionCaption = twipsRect(1800, 480, 1575, 255);
inline constexpr QRect EastFactionCaption = twipsRect(7320, 480, 1575, 255);
inline constexpr QRect ClockFrame = twipsRect(3960, 120, 1335, 735);
inline constexpr QRect ClockCaption = twipsRect(120, 285, 1095, 255); // in its frame
inline constexpr QRect ElapsedFrame = twipsRect(5400, 120, 1335, 735);
inline constexpr QRect ElapsedBox = twipsRect(120, 240, 1095, 360); // in its frame
inline constexpr QRect WestRateCaption = twipsRect(0, 960, 255, 255);
inline constexpr QRect EastRateCaption = twipsRect(10440, 960, 255, 255);

// The 21 cells of the balance bar, 480 twips apart; the bar spans them all.
inline constexpr int BalanceCellLeft = 360;
inline constexpr int BalanceCellPitch = 480;
inline constexpr int BalanceCellWidth = 375;
inline constexpr QRect BalanceBar = twipsRect(BalanceCellLeft, 960, 20 * BalanceCellPitch + BalanceCellWidth, 255);

// The score step buttons of each army, 100, 10 and 1 from the left.
struct StepButton {
    int points;
    QRect west;
    QRect east;
};
inline constexpr StepButton StepButtons[] = {
    {100, twipsRect(240, 240, 495, 255), twipsRect(9360, 240, 495, 255)},
    {10, twipsRect(720, 240, 375, 255), twipsRect(9840, 240, 375, 255)},
    {1, twipsRect(1080, 240, 255, 255), twipsRect(10200, 240, 255, 255)},
};

// The posts: six columns of three, the armies' vanguards facing in the middle.
inline constexpr int PostColumns = SlotCount / Post::PerLine;
inline constexpr int PostRows = Post::PerLine;
constexpr QRect postFrame(int slot)
{
    return twipsRect(120 + 1680 * Post(slot).column(), 1320 + 1800 * Post(slot).row(), 1575, 1695);
}

// The first post `shown` that lies `columns` across and `rows` down from
// `slot` and on in that direction, or -1 past the board's edge.
template <typename Shown>
int postBeside(int slot, int columns, int rows, Shown shown)
{
    if (columns == 0 && rows == 0)
        return -1;
    for (int c = Post(slot).column() + columns, r = Post(slot).row() + rows;
         c >= 0 && c < PostColumns && r >= 0 && r < PostRows; c += columns, r += rows)
        if (shown(Post::at(c, r).slot()))
            return Post::at(c, r).slot();
    return -1;
}

// The parts of a post, in its frame. Parts that share a place are never shown
// together.
inline constexpr QRect MainName = twipsRect(120, 240, 1335, 255);
inline constexpr QRect MainDetails = twipsRect(120, 480, 1335, 255);
inline constexpr QRect ViceName = twipsRect(120, 600, 1335, 255);
inline constexpr QRect DetailsViceName = twipsRect(120, 720, 1335, 255);
inline constexpr QRect TagPicture = twipsRect(1080, 840, 315, 315);
inline constexpr QRect StatusCaption = twipsRect(120, 960, 1335, 255);
inline constexpr QRect ViceDetails = twipsRect(120, 960, 1335, 255);
inline constexpr QRect TagCaption = twipsRect(240, 960, 855, 255);
inline constexpr QRect TimeBox = twipsRect(120, 1320, 1335, 270);
// The time left before a general is due, in the frame's top edge right of the
// post's name, as a second title.
inline constexpr QRect TimeLeftCaption = twipsRect(915, 0, 585, 240);

// Bottom strip. The design puts 初期化 over the right half of the two option
// captions; it stands right and down just enough for both to be read whole.
inline constexpr QRect AutoPlaceCheck = twipsRect(360, 6720, 3615, 240);
inline constexpr QRect NoticeBoxCheck = twipsRect(360, 6960, 2295, 240);
inline constexpr QRect BattleResultsCheck = twipsRect(360, 7200, 1095, 240);
inline constexpr QRect ResetButton = twipsRect(2160, 6990, 2055, 495);
inline constexpr QRect ForecastFrame = twipsRect(4560, 6720, 1575, 615);
inline constexpr QRect ForecastCaption = twipsRect(240, 240, 1095, 255); // in its frame
// The forecast in words, in the gap right of its frame: the time left over who wins.
inline constexpr QRect ForecastOutlook = twipsRect(6195, 6720, 1080, 615);
inline constexpr QRect DisplaySwitchButton = twipsRect(7320, 6840, 1575, 495);
inline constexpr QRect CopyReportButton = twipsRect(9000, 6840, 1575, 495);
// The note that the report is on the clipboard, in the gap between the posts
// and the buttons, flush with the button's right edge.
inline constexpr QRect CopyReportNote = twipsRect(7320, 6630, 3255, 210);
// The note that 初期化 can be taken back, in the same place, reaching further
// left for its longer text: over the forecast's words, which 初期化 hides with
// 戦果表示, and the note goes with the next change.
inline constexpr QRect ResetNote = twipsRect(6240, 6630, 4335, 210);

// Font sizes in points, of the design font "ＭＳ ゴシック".
inline constexpr double PlainFontSize = 9;    // the board's own: captions, buttons, boxes
inline constexpr double NameFontSize = 9;     // generals' names, bold
inline constexpr double DetailsFontSize = 8.25;
inline constexpr double TimeFontSize = 11.25; // a post's time box

} // namespace vantor::layout
