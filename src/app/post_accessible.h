// How a post is offered to assistive tools: a grouping that takes SetFocus,
// with its painted words as labels inside it, each where it is painted and
// hidden as it is, so that a reader finds and reads them as it would the
// labels of any other frame.
#pragma once

#include <QAccessible>

namespace vantor {

class PostWidget;

// Once, before the first post is made.
void installPostAccessible();

// Tells a reader that a painted part of `post` (its index in the post's painted
// parts) changed as `change` says.
void tellPartChanged(PostWidget *post, int part, QAccessible::Event change);

} // namespace vantor
