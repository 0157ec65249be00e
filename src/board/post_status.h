// The ring of six statuses each post runs through, and the steps that move it.
#pragma once

#include "board/post.h"

#include <optional>

namespace vantor {

// The status codes a post steps through, forward 0 -> 5 -> 0.
enum PostStatus : int {
    OwnPresent = 0,
    OwnFighting = 1,
    RivalAwaiting = 2,
    RivalPresent = 3,
    RivalFighting = 4,
    OwnAwaiting = 5,
};

enum class StatusKind { Present, Fighting, Awaiting };

// What the player does to a post. Forward is a left click: a main general who
// falls by it credits the army that felled him. Back is a right click: it takes
// those points back and brings back the schedule a post kept across Present.
// ForwardWithoutPoints is a middle click, and the clock's own step when it
// places a general.
enum class PostStep { Forward, Back, ForwardWithoutPoints };

Army holdingArmy(Post post, PostStatus status);
StatusKind statusKind(PostStatus status);
bool isTaken(PostStatus status); // the opposing army holds the post: 2, 3 and 4

// One step round the ring.
PostStatus steppedStatus(PostStatus status, PostStep step);

// Battle-result points a step moves: a step forward that fells a main general
// credits the army that felled it with the post's points; a step back that
// takes the fall back into the fight debits them again. Other steps move none.
struct ScoreChange {
    Army army;
    int points; // negative for a debit
};
std::optional<ScoreChange> mainGeneralScoreChange(Post post, PostStatus status, PostStep step);

} // namespace vantor
