/*
 * Turns SDL events into queued touches, queued keys and keyboard stick directions. HandleEvent
 * offers each event to the text entry first and sends on only what that leaves. Fingers and the
 * mouse end up in the same touch queue, in pixels measured from the frame's origin, while fingers_
 * and mouseDown_ remember which presses are under way between events.
 */
#include "platform/window/SdlInput.h"

#include <SDL2/SDL.h>

#include <optional>

#include "platform/input/KeyboardStick.h"

namespace engine {
namespace {

// Window points (top-left origin) to drawable pixels (bottom-left origin); the two differ on high-DPI.
glm::vec2 MousePixel(Uint32 windowId, int x, int y, glm::vec2 screenPixels) {
    // Sizes stay 0 when the window is not found, and the scale then falls back to 1 instead of
    // dividing by zero. In an 800x600 window with a 1600x1200 drawable, point (100, 50) becomes
    // pixel (200, 1100).
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    const glm::vec2 scale =
        width > 0 && height > 0 ? screenPixels / glm::vec2(width, height) : glm::vec2(1.0f);
    return {static_cast<float>(x) * scale.x, screenPixels.y - static_cast<float>(y) * scale.y};
}

std::optional<KeyboardStick::Direction> StickDirection(SDL_Scancode key) {
    // Scancodes name a key's place on the keyboard, so the WASD cluster keeps its shape on other
    // layouts.
    switch (key) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return KeyboardStick::Direction::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return KeyboardStick::Direction::Right;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return KeyboardStick::Direction::Down;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return KeyboardStick::Direction::Up;
        default:
            return std::nullopt;
    }
}

std::optional<KeyCode> GameKey(SDL_Scancode key) {
    if (key == SDL_SCANCODE_SPACE) return KeyCode::Space;
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
    return std::nullopt;
}

}  // namespace

void SdlInput::HandleEvent(const SDL_Event& event, glm::vec2 screenPixels) {
    if (text_.HandleEvent(event)) return;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FingerEvent(event, screenPixels);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            MouseEvent(event, screenPixels);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            KeyEvent(event);
            break;
        case SDL_WINDOWEVENT:
            // A key let go while another window has focus must not leave the stick held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) KeyboardStick::Reset();
            break;
        default:
            break;
    }
}

void SdlInput::FingerEvent(const SDL_Event& event, glm::vec2 screenPixels) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL gives finger positions as fractions of the window with y down, so y is flipped: (0.25,
    // 0.25) on 1000x800 is (250, 600) before the frame's origin is taken off.
    const glm::vec2 pixel = glm::vec2{f.x * screenPixels.x, (1.0f - f.y) * screenPixels.y} - frameOrigin_;
    const int finger = FingerNumber(static_cast<long long>(f.fingerId), event.type == SDL_FINGERDOWN);
    if (finger < 0) return;  // motion of a finger whose press came before us
    if (event.type == SDL_FINGERDOWN) Input::QueueTouch(finger, TouchPhase::Began, pixel);
    if (event.type == SDL_FINGERMOTION) Input::QueueTouch(finger, TouchPhase::Moved, pixel);
    if (event.type == SDL_FINGERUP) {
        Input::QueueTouch(finger, TouchPhase::Ended, pixel);
        // Erased only after the end is queued under its number; from then on the next finger down
        // may take that number.
        fingers_.erase(static_cast<long long>(f.fingerId));
    }
}

void SdlInput::MouseEvent(const SDL_Event& event, glm::vec2 screenPixels) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only while the left button is held, so hovering queues nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        const glm::vec2 pixel =
            MousePixel(event.motion.windowID, event.motion.x, event.motion.y, screenPixels) - frameOrigin_;
        Input::QueueTouch(kMouseFinger, TouchPhase::Moved, pixel);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a touch, already handled
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 pixel =
        MousePixel(event.button.windowID, event.button.x, event.button.y, screenPixels) - frameOrigin_;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Lets through only changes of state, so starts and ends alternate: a release whose press was
    // not taken here, or a second press, is dropped.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    Input::QueueTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, pixel);
}

void SdlInput::KeyEvent(const SDL_Event& event) {
    // A held key sends further key-downs marked as repeats; dropping them queues one press per
    // hold.
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Scancode code = event.key.keysym.scancode;
    if (const auto key = GameKey(code)) Input::QueueKey(*key, down);
    if (const auto direction = StickDirection(code)) KeyboardStick::SetHeld(*direction, down);
}

}  // namespace engine
