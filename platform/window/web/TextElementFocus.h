#pragma once
// The focus of the page's hidden text input (#upnest-text in index.html), through which the browser's
// typing reaches the focused field: it has the focus while a field edits.
//
// A phone's browser opens its keyboard only for an input focused inside the user's own touch event,
// while the engine hears of a tap in the next frame. So each press is put to the scene as it stands
// inside the page's handler (the control the event path will give it: WorldCanvasPointers::ControlUnder),
// and the release of one that landed on an interactable InputField focuses the input at once. After each
// frame the input follows the engine's focus (TextEntry): focused when an edit began otherwise (the
// console, a click that moved the page's focus away), let go when it ended, or when the press reached no
// field after all.
#include <glm/vec2.hpp>
#include <set>

#include "platform/gfx/WindowEvent.h"

namespace engine {

class Application;

class TextElementFocus {
public:
    // Inside the page's touch or mouse handler; `framePixel` is the event's place in the game's frame.
    void OnPointer(const WindowEvent& event, glm::vec2 framePixel, Application& app);
    // After each frame, with whether a field edits.
    void AfterFrame(bool editing);

private:
    std::set<long long> fieldTouches_;  // the fingers that went down on a field
    bool mouseOnField_ = false;
};

}  // namespace engine
