#pragma once
// A horizontal slider. Its fill rectangle's right anchor follows the value; dragging sets the value when
// interactable (status bars are not).
#include "platform/scene/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public ComponentOf<Slider, Selectable> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);  // clamped to [minValue, maxValue]; NaN is ignored
    float normalizedValue() const;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(glm::vec2 pixel) override { OnDrag(pixel); }
    void OnDrag(glm::vec2 pixel) override;

private:
    void UpdateFill();
    float value_ = 0.0f;
};

}  // namespace engine
