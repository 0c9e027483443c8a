#pragma once
// Layout of a UI object inside its parent's rectangle: anchors (fractions of the parent), a pivot, the
// pivot's offset from the anchor point, and sizeDelta (the size beyond the anchors' span). Units are
// canvas units; the canvas maps them to pixels.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace engine {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Rect&) const = default;
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const {  // empty (zero size) where they do not meet
        const glm::vec2 low = glm::max(min, o.min);
        return {low, glm::max(glm::min(max, o.max), low)};
    }
};

class Canvas;

class RectTransform : public ComponentOf<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Stretch to fill the parent, with margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Span the parent's top edge, `height` tall and `inset` in from each side; the position is kept (at 0 the
    // top edges meet).
    void StretchAcrossTop(float height, float inset = 0);

    // Rectangle in the canvas's units (origin bottom-left of the canvas). Cost: one step per ancestor; a
    // walk down the tree passes each parent's rectangle to RectIn instead.
    Rect CanvasRect() const;
    // Rectangle given the parent's rectangle, in the same units.
    Rect RectIn(const Rect& parent) const;
    // Rectangle in the canvas's pixels: screen pixels for a screen canvas, texture pixels for a world one.
    Rect PixelRect() const;
    Canvas* canvas() const;  // the nearest canvas up the hierarchy, or nullptr
};

}  // namespace engine
