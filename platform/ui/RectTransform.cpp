/*
 * Works out rectangles from anchors by recursion: CanvasRect climbs to the nearest canvas, and
 * RectIn places each object in its parent's rectangle on the way back. PixelRect scales the result
 * by the canvas's factor.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Margins of 10 left and 30 right give a width delta of -40 and an offset of -10: in a parent
    // spanning 0..100 the rectangle is 10..70.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::StretchAcrossTop(float height, float inset) {
    anchorMin = {0.0f, 1.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 1.0f};
    sizeDelta = {-2.0f * inset, height};
}

Rect RectTransform::CanvasRect() const {
    // A canvas on this very object ends the climb.
    if (const Canvas* own = GetComponent<Canvas>()) return own->CanvasRect();
    const Transform* parent = transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // Without a parent rectangle the outer one is empty at the origin, so only sizeDelta, pivot
    // and anchoredPosition count.
    return RectIn(parentRect ? parentRect->CanvasRect() : Rect{});
}

Rect RectTransform::RectIn(const Rect& outer) const {
    const glm::vec2 span = outer.size();
    const glm::vec2 size = (anchorMax - anchorMin) * span + sizeDelta;
    const glm::vec2 anchorPoint = outer.min + (anchorMin + (anchorMax - anchorMin) * pivot) * span;
    const glm::vec2 pivotPoint = anchorPoint + anchoredPosition;
    const glm::vec2 min = pivotPoint - pivot * size;
    return {min, min + size};
}

Rect RectTransform::PixelRect() const {
    const Canvas* c = canvas();
    const float scale = c ? c->ScaleFactor() : 1.0f;
    const Rect r = CanvasRect();
    return {r.min * scale, r.max * scale};
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
