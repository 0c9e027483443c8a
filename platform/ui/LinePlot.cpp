/*
 * Turns data points into positions inside a rectangle: Polyline finds the bounds in a first pass,
 * then maps each point through Place in a second.
 */
#include "platform/ui/LinePlot.h"

#include <algorithm>

namespace engine {
namespace {

// The position of `value` between `low` and `high` mapped onto `from`..`to`; the middle when low == high.
float Place(float value, float low, float high, float from, float to) {
    // Equal bounds would divide by zero below. Otherwise 15 within 10..20 lands at 50 on 0..100.
    if (high <= low) return (from + to) * 0.5f;
    return from + (value - low) / (high - low) * (to - from);
}

}  // namespace

std::vector<glm::vec2> LinePlot::Polyline(const Rect& rect) const {
    if (points.empty()) return {};
    glm::vec2 low = points.front(), high = points.front();
    for (const glm::vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Capped at half the shorter side, so in a rectangle thinner than the line `from` never passes
    // `to`.
    const float inset = std::min(lineWidth * 0.5f, std::min(rect.size().x, rect.size().y) * 0.5f);
    const glm::vec2 from = rect.min + inset, to = rect.max - inset;
    std::vector<glm::vec2> line;
    line.reserve(points.size());
    for (const glm::vec2& p : points)
        line.push_back({Place(p.x, low.x, high.x, from.x, to.x), Place(p.y, low.y, high.y, from.y, to.y)});
    return line;
}

Rect LinePlot::Baseline(const Rect& rect) const {
    return {rect.min, {rect.max.x, rect.min.y + std::min(axisWidth, rect.size().y)}};
}

}  // namespace engine
