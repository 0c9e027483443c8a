/*
 * Works out a canvas's size in pixels and in its own units, and lists the canvas in its scene's
 * UiRegistry while enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

glm::vec2 Canvas::PixelSize() const {
    if (mode == Mode::World || !Application::exists()) return worldPixelSize;
    const auto& screen = Application::current().screen;
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::ScaleFactor() const {
    const glm::vec2 pixels = PixelSize();
    // Keeps log2 off zero and negative ratios, and gives CanvasRect a factor it can divide by.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || pixels.x <= 0.0f || pixels.y <= 0.0f)
        return 1.0f;
    // With a 1920x1080 reference on 2400x1080 pixels the ratios are 1.25 and 1: match 0 gives
    // 1.25, match 1 gives 1, and 0.5 gives about 1.118.
    const float logWidth = std::log2(pixels.x / referenceResolution.x);
    const float logHeight = std::log2(pixels.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Rect Canvas::CanvasRect() const { return {{0.0f, 0.0f}, PixelSize() / ScaleFactor()}; }

void Canvas::OnEnable() { UiRegistry::Of(scene()).Add(*this); }
void Canvas::OnDisable() { UiRegistry::Of(scene()).Remove(*this); }

}  // namespace engine
