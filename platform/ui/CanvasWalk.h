#pragma once
// Walking a canvas's tree from the top, as the renderer draws it and the event path searches it: each
// object's rectangle is worked out once from its parent's, and under a RectMask only what the mask leaves
// visible is visited. Both walks use these, so a press reaches exactly what is drawn.
//
// Under a mask, a grid's cells bound what their children show: a cell wholly outside the visible part is
// skipped with its whole subtree (a long list costs the rows on screen, not all of its rows).
#include <optional>
#include <span>

#include "platform/ui/RectTransform.h"

namespace engine {

class GameObject;

// An object's rectangle (canvas units) given its parent's: a canvas's own, its RectTransform's, or an
// empty one at the origin when it has neither.
Rect RectOf(const GameObject& object, const Rect& parentRect);

// What its children may show in: `clip` narrowed to the object's rectangle when it carries a RectMask.
// None: nothing above masks them.
std::optional<Rect> ClipUnder(const GameObject& object, const Rect& rect, const std::optional<Rect>& clip);

// The children to visit, in drawing order (DrawOrder.h), for the part of the canvas that matters (`area`:
// the visible part under a mask, or a press point); all of them when nothing masks them or they draw in an
// order of their own.
std::span<Transform* const> ChildrenToVisit(const GameObject& object, const Rect& rect,
                                            const std::optional<Rect>& area);

}  // namespace engine
