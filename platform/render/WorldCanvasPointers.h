#pragma once
// Touches on a world canvas's surface, whichever backend queued them (a window's fingers and mouse, the
// console's touches): each frame, before the event system handles pointers, a finger that goes down where
// the main camera sees a mesh with canvasPointers on (and no screen-canvas graphic lies over it) is
// forwarded to that canvas, in its pixels, until the finger lifts. Off the surface it is placed where it
// would be on the canvas's plane, outside the canvas: a drag carries on past the edge, and a release there
// is a release elsewhere.
//
// One per scene; it finds the scene's EventSystem at set-up. Screen pixels are those of the running
// application's screen (Application::screen). Cost: a scan of the scene's meshes per finger that goes
// down, one ray per forwarded touch.
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engine {

class WorldCanvasPointers : public ComponentOf<WorldCanvasPointers> {
public:
    static constexpr int kExecutionOrder = EventSystem::kExecutionOrder - 10;  // see platform/FRAME.md

    void Awake() override;
    void Update() override;
    // The control a finger going down at this screen pixel would press with the scene as it stands, as
    // Update and the event path decide it in the next frame: the screen's UI over a surface's canvas.
    // Null where the press lands on no control, or is swallowed by a graphic without one.
    Selectable* ControlUnder(glm::vec2 pixel, glm::vec2 screenSize) const;

private:
    struct Target {
        Ref<Canvas> canvas;
        Ref<GameObject> surface;
    };
    void Forward(const Touch& touch, glm::vec2 screenSize);
    std::optional<Target> TargetOf(const Touch& touch, glm::vec2 screenSize);
    // Within the surface, or with `beyondEdges` anywhere on its plane.
    std::optional<glm::vec2> CanvasPixel(const Target& target, glm::vec2 pixel, glm::vec2 screenSize,
                                         bool beyondEdges) const;
    std::optional<Target> SurfaceUnder(glm::vec2 pixel, glm::vec2 screenSize) const;

    Ref<EventSystem> events_;
    std::map<int, Target> held_;  // by finger: the canvas a finger went down on
};

}  // namespace engine
