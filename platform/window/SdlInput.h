#pragma once
// SDL's input events into the engine's input: touches (every finger, in pixels with the origin at the
// bottom-left, y up), the mouse as finger 0 on a desktop, Space and Escape (a phone's back key is
// Escape), WASD and the arrow keys into the keyboard stick, and typing into the focused text input.
// Touches are only queued: the frame takes them onto world canvases (WorldCanvasPointers) as it does
// every backend's.
#include <glm/vec2.hpp>
#include <map>

#include "platform/gfx/WindowEvent.h"
#include "platform/input/Input.h"
#include "platform/window/TextEntry.h"

namespace engine {

class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    // screenPixels: the drawable size that touches and the mouse are scaled to.
    void HandleEvent(const WindowEvent& event, glm::vec2 screenPixels);
    // Where the game's frame begins in the drawable (a letterboxed window): touches are given from there.
    void SetFrameOrigin(glm::vec2 origin) { frameOrigin_ = origin; }
    TextEntry& textEntry() { return text_; }

private:
    void FingerEvent(const WindowEvent& event, glm::vec2 screenPixels);
    void MouseEvent(const WindowEvent& event, glm::vec2 screenPixels);
    void KeyEvent(const WindowEvent& event);
    int FingerNumber(long long sdlFinger, bool allocate);

    TextEntry text_;
    std::map<long long, int> fingers_;  // SDL's finger ids to small numbers from 1 (0 is the mouse)
    bool mouseDown_ = false;
    glm::vec2 frameOrigin_{0.0f};
};

}  // namespace engine
