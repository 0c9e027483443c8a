/*
 * Drags become a fraction of the rectangle's width and go through SetValue, which limits the
 * value, updates the fill and tells the listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // The bounds are ordered first because std::clamp needs low <= high; a slider running from 10
    // down to 0 works.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    UpdateFill();
    // Invoked last, so listeners see the new value and fill.
    if (changed) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::OnDrag(glm::vec2 pixel) {
    if (!interactable) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->PixelRect();
    if (r.size().x <= 0.0f) return;
    const float t = std::clamp((pixel.x - r.min.x) / r.size().x, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::UpdateFill() {
    if (!fillRect) return;
    fillRect->anchorMin.x = 0.0f;
    fillRect->anchorMax.x = normalizedValue();
}

}  // namespace engine
