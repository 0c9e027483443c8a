#pragma once
// SDL's input events into the engine's input: touches (every finger, in pixels with the origin at the
// bottom-left, y up), the mouse as finger 0 on a desktop, Space and Escape (a phone's back key is
// Escape), WASD and the arrow keys into the keyboard stick, typing into the focused text input, and
// touches on a world canvas's surface (the laptop screen) into that canvas.
#include <glm/vec2.hpp>
#include <map>

#include "platform/input/Input.h"
#include "platform/render/WorldCanvasPointers.h"
#include "platform/window/TextEntry.h"

union SDL_Event;

namespace engine {

class Scene;

class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    // screenPixels: the drawable size that touches and the mouse are scaled to.
    void HandleEvent(Scene& scene, const SDL_Event& event, glm::vec2 screenPixels);
    TextEntry& textEntry() { return text_; }

private:
    void Touch(Scene& scene, int finger, TouchPhase phase, glm::vec2 pixel, glm::vec2 screenPixels);
    void FingerEvent(Scene& scene, const SDL_Event& event, glm::vec2 screenPixels);
    void MouseEvent(Scene& scene, const SDL_Event& event, glm::vec2 screenPixels);
    void KeyEvent(const SDL_Event& event);
    int FingerNumber(long long sdlFinger, bool allocate);

    TextEntry text_;
    WorldCanvasPointers worldCanvases_;
    std::map<long long, int> fingers_;  // SDL's finger ids to small numbers from 1 (0 is the mouse)
    bool mouseDown_ = false;
};

}  // namespace engine
