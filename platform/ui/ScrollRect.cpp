/*
 * Scrolls by changing the content's anchoredPosition, then has Clamp pull it back into range.
 * Clamp also runs on each Update, so content that shrinks or is moved by other code is corrected
 * too. Positions are measured from the rectangles, not stored.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace engine {

glm::vec2 ScrollRect::Overflow() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!viewport || !content) return {0.0f, 0.0f};
    // Content smaller than the viewport gives zero, which makes Clamp pin it to the top-left.
    return glm::max(content->CanvasRect().size() - viewport->CanvasRect().size(), glm::vec2(0.0f));
}

void ScrollRect::OnDrag(glm::vec2 pixel) {
    if (!content || !interactable) return;
    const RectTransform* viewport = GetComponent<RectTransform>();
    const Canvas* canvas = viewport ? viewport->canvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Pointer positions are pixels but anchoredPosition is in canvas units, hence the division.
    const glm::vec2 delta = (pixel - lastPixel_) / scale;
    lastPixel_ = pixel;
    if (horizontal) content->anchoredPosition.x += delta.x;
    if (vertical) content->anchoredPosition.y += delta.y;
    Clamp();
}

// The content's top-left corner may move from the viewport's top-left by the overflow, no further.
void ScrollRect::Clamp() {
    if (!content) return;
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!viewport) return;
    const Rect view = viewport->CanvasRect();
    const Rect inner = content->CanvasRect();
    const glm::vec2 overflow = Overflow();
    const float left = inner.min.x - view.min.x;  // 0 at the start, -overflow.x at the end
    const float top = inner.max.y - view.max.y;   // 0 at the start, +overflow.y at the end
    // Subtracts only the excess: with an overflow of 50, a `left` of -70 clamps to -50 and the
    // content moves back by 20.
    content->anchoredPosition.x -= left - std::clamp(left, -overflow.x, 0.0f);
    content->anchoredPosition.y -= top - std::clamp(top, 0.0f, overflow.y);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0.0f, 0.0f};
    const RectTransform* viewport = GetComponent<RectTransform>();
    const glm::vec2 overflow = Overflow();
    if (!viewport) return {0.0f, 0.0f};
    const float left = viewport->CanvasRect().min.x - content->CanvasRect().min.x;
    const float top = content->CanvasRect().max.y - viewport->CanvasRect().max.y;
    return {overflow.x > 0 ? left / overflow.x : 0.0f, overflow.y > 0 ? top / overflow.y : 0.0f};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const glm::vec2 now = normalizedPosition();
    const glm::vec2 overflow = Overflow();
    if (!content) return;
    // Scrolling forward moves the content left but up, hence the opposite signs. With an overflow
    // of 200, going from 0.25 to 0.75 vertically adds 100.
    content->anchoredPosition.x -= (position.x - now.x) * overflow.x;
    content->anchoredPosition.y += (position.y - now.y) * overflow.y;
    Clamp();
}

}  // namespace engine
