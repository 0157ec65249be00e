// The eighteen posts and the ring of six statuses each of them runs through.
// Slots 0..8 are the West army's posts, 9..17 the East army's in mirrored order:
// East slot s is the same post as West slot 17 - s.
#pragma once

#include <QString>
#include <optional>

namespace vantor {

inline constexpr int SlotCount = 18;

enum class Army { West, East };

// The status codes a post steps through, forward 0 -> 5 -> 0 by a left click.
enum PostStatus : int {
    OwnPresent = 0,
    OwnFighting = 1,
    RivalAwaiting = 2,
    RivalPresent = 3,
    RivalFighting = 4,
    OwnAwaiting = 5,
};

enum class StatusKind { Present, Fighting, Awaiting };
enum class PostLine { RearGuard, Middle, Vanguard };

// What the player does to a post. Forward is a left click: a main general who
// falls by it credits the army that felled him. Back is a right click: it takes
// those points back and brings back the schedule a post kept across Present.
// ForwardWithoutPoints is a middle click, and the clock's own step when it
// places a general.
enum class PostStep { Forward, Back, ForwardWithoutPoints };

Army armyOfSlot(int slot);
Army opposing(Army army);
int mirrorSlot(int slot);
QString postCaption(int slot);
// The post named with its army, as it is spoken and listed: 西軍の中翼中備.
QString postPlaceName(int slot);

Army holdingArmy(int slot, int status);
StatusKind statusKind(int status);
bool isTaken(int status); // the opposing army holds the post: 2, 3 and 4

// One step of the ring.
int steppedStatus(int status, PostStep step);
// Brings a stepped status back into 0..5.
int wrappedStatus(int status);

PostLine postLine(int slot);
int postWeight(int slot);        // 4, 2, 1 by line: the gain per minute a taken post is worth
int mainGeneralPoints(int slot); // 400, 300, 200 by line: the award for a fallen main general

// Battle-result points a step moves: a step forward that fells a main general
// credits the army that felled it with the post's points; a step back that
// takes the fall back into the fight debits them again. Other steps move none.
struct ScoreChange {
    Army army;
    int points; // negative for a debit
};
std::optional<ScoreChange> mainGeneralScoreChange(int slot, int status, PostStep step);

} // namespace vantor
