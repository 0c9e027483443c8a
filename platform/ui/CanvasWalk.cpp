/*
 * Supplies the steps a top-down canvas walk takes at each object, where the object's rectangle
 * comes first because both the clip and the choice of children are worked out from it.
 */
#include "platform/ui/CanvasWalk.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"

namespace engine {

Rect RectOf(const GameObject& object, const Rect& parentRect) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->CanvasRect();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? rect->RectIn(parentRect) : Rect{};
}

std::optional<Rect> ClipUnder(const GameObject& object, const Rect& rect, const std::optional<Rect>& clip) {
    if (!object.GetComponent<RectMask>() || !object.GetComponent<RectTransform>()) return clip;
    // Nested masks intersect, so an inner mask can narrow the visible part but not widen it.
    return clip ? clip->Intersection(rect) : rect;
}

std::span<Transform* const> ChildrenToVisit(const GameObject& object, const Rect& rect,
                                            const std::optional<Rect>& area) {
    // A DrawOrder takes precedence over the grid's skipping, so its object has all its children
    // visited even under a mask.
    if (const DrawOrder* order = object.GetComponent<DrawOrder>()) return order->Children();
    const std::span<Transform* const> all(object.transform().children());
    if (!area) return all;
    const GridLayoutGroup* grid = object.GetComponent<GridLayoutGroup>();
    if (!grid) return all;
    return grid->ChildrenInCellsMeeting(rect, *area).value_or(all);
}

}  // namespace engine
