#pragma once
// The pointer event path. Every frame, before the game's components update, it turns touches into
// presses and releases on UI controls:
//   - a press goes to the topmost raycast-target graphic under the pointer (canvases by sorting order,
//     within a canvas later siblings and children draw on top); the nearest control at or above that
//     graphic receives it. A graphic with no control above it swallows the press (a covering panel).
//   - the release goes to the control that received the press, telling it whether the pointer is still
//     over it; a button clicks on a release over it;
//   - a press does not reach controls outside a RectMask above them; a long drag on a button passes to
//     the scroll view above it (see ScrollRect).
// Screen canvases get the frame's touches; a world canvas (the laptop screen) gets the pointers queued
// for it in the canvas's pixels (WorldCanvasPointers takes touches there through the camera).
#include <glm/vec2.hpp>
#include <map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace engine {

class EventSystem : public ComponentOf<EventSystem> {
public:
    static constexpr int kExecutionOrder = -1000;  // see platform/FRAME.md

    struct Hit {
        Graphic* graphic = nullptr;
        Selectable* control = nullptr;
    };
    // Topmost hit on the screen canvases at a screen pixel, or on one canvas at one of its pixels.
    Hit RaycastScreen(glm::vec2 pixel) const;
    static Hit RaycastCanvas(const Canvas& canvas, glm::vec2 pixel);

    // A pointer on a world canvas, applied in the next Update.
    void QueueCanvasPointer(Canvas& canvas, int pointerId, TouchPhase phase, glm::vec2 pixel);

    void Update() override;

private:
    struct Press {
        Ref<Selectable> control;
        Ref<Canvas> canvas;  // null for the screen canvases
        glm::vec2 start{0.0f};
        unsigned cancellations = 0;  // the control's count when it took the press
    };
    struct CanvasPointer {
        Ref<Canvas> canvas;
        int pointerId;
        TouchPhase phase;
        glm::vec2 pixel;
    };
    void HandlePointer(int key, TouchPhase phase, glm::vec2 pixel, Canvas* canvas);
    Hit RaycastFor(Canvas* canvas, glm::vec2 pixel) const;
    // A long drag on a control that keeps no drags passes to the scroll view (or slider) above it.
    Selectable* HandOffDrag(Press& press, Selectable& control, glm::vec2 pixel);

    std::map<int, Press> presses_;  // by finger, world canvas pointers offset to keep them apart
    std::vector<CanvasPointer> canvasQueue_;
};

}  // namespace engine
