/*
 * Reads the six-code status ring: which army holds a post, whether a code is present, fighting or
 * awaiting, and how a step moves both the code and the battle points. mainGeneralScoreChange is
 * handed the status before the step and uses statusKind on it to tell a fall from the undoing of
 * one; ForwardWithoutPoints moves no points.
 */
#include "board/post_status.h"

namespace vantor {

Army holdingArmy(Post post, PostStatus status)
{
    return isTaken(status) ? opposing(post.army()) : post.army();
}

StatusKind statusKind(PostStatus status)
{
    switch (status) {
    case OwnFighting:
    case RivalFighting:
        return StatusKind::Fighting;
    case RivalAwaiting:
    case OwnAwaiting:
        return StatusKind::Awaiting;
    default:
        return StatusKind::Present;
    }
}

bool isTaken(PostStatus status)
{
    return status == RivalAwaiting || status == RivalPresent || status == RivalFighting;
}

PostStatus steppedStatus(PostStatus status, PostStep step)
{
    constexpr int Statuses = OwnAwaiting + 1;
    // Back adds five, so 0 steps back to 5; Forward and ForwardWithoutPoints both add one, so 5
    // wraps to 0.
    return PostStatus((status + (step == PostStep::Back ? Statuses - 1 : 1)) % Statuses);
}

std::optional<ScoreChange> mainGeneralScoreChange(Post post, PostStatus status, PostStep step)
{
    const StatusKind kind = statusKind(status);
    int sign = 0;
    if (kind == StatusKind::Awaiting && step == PostStep::Forward)
        sign = 1;
    else if (kind == StatusKind::Fighting && step == PostStep::Back)
        sign = -1;
    if (sign == 0)
        return std::nullopt;
    // The own general fell at 2 (and 1 is the fight that fall is taken back to);
    // the rival general fell at 5 (and 4).
    const bool ownGeneralFell = status == RivalAwaiting || status == OwnFighting;
    const Army victor = ownGeneralFell ? opposing(post.army()) : post.army();
    return ScoreChange{victor, sign * post.mainGeneralPoints()};
}

} // namespace vantor
