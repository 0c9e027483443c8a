#pragma once
// Touches on a world canvas's surface: a finger that goes down where the main camera sees a mesh
// with canvasPointers on (and no screen-canvas graphic lies over it) is forwarded to that canvas, in
// its pixels, until the finger lifts (a drag off the surface still ends there, as a release elsewhere).
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace engine {

class Scene;

class WorldCanvasPointers {
public:
    // One touch event in screen pixels (bottom-left origin); screenSize in pixels. Returns whether the
    // touch went to a world canvas.
    bool Handle(Scene& scene, int fingerId, TouchPhase phase, glm::vec2 pixel, glm::vec2 screenSize);

private:
    struct Target {
        Ref<Canvas> canvas;
        Ref<GameObject> surface;
    };
    std::optional<glm::vec2> CanvasPixel(Scene& scene, const Target& target, glm::vec2 pixel,
                                         glm::vec2 screenSize);
    std::optional<Target> SurfaceUnder(Scene& scene, glm::vec2 pixel, glm::vec2 screenSize);

    std::map<int, Target> held_;
};

}  // namespace engine
