#pragma once
// The root of a UI tree. A screen canvas covers the screen and scales one reference resolution to it,
// blending width and height matches (0 = match width, 1 = match height) in log space so that phones from
// 16:9 to 20:9 and desktop windows all fit. A world canvas (the laptop screen) has its own pixel size and
// is drawn into a texture; pointers reach it in its own pixels.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
public:
    enum class Mode { Screen, World };
    Mode mode = Mode::Screen;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 1.0f;
    glm::vec2 worldPixelSize{1920.0f, 1080.0f};  // world canvases only
    int sortingOrder = 0;                         // higher draws on top

    // Canvas units to pixels.
    float ScaleFactor() const;
    glm::vec2 PixelSize() const;
    Rect CanvasRect() const;  // (0,0) to the canvas size in canvas units

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
