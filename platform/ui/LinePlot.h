#pragma once
// A line plot: a polyline through data points, drawn inside the object's rectangle over an axis baseline
// along its bottom edge. The smallest x lands on the left edge and the largest on the right, the smallest y
// on the bottom and the largest on the top, inset by half the line's width so the line stays inside. Values
// that are all the same (in x or y) lie on the middle, so a single point is a dot in the middle.
// The line takes the graphic's colour. Drawn by the canvas renderer; the geometry is here, headless.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class LinePlot : public ComponentOf<LinePlot, Graphic> {
public:
    LinePlot() { raycastTarget = false; }

    std::vector<glm::vec2> points;  // data values, in the order the line runs through them
    float lineWidth = 4.0f;         // canvas units
    glm::vec4 axisColor{0.0f, 0.0f, 0.0f, 1.0f};
    float axisWidth = 2.0f;  // canvas units; 0 draws no axis

    // Where the line runs through `rect` (canvas units, y up), one position per point. Cost: two passes
    // over the points.
    std::vector<glm::vec2> Polyline(const Rect& rect) const;
    // The axis baseline: the bottom `axisWidth` of `rect`.
    Rect Baseline(const Rect& rect) const;
};

}  // namespace engine
