/*
 * Sorts browser events into touches, game keys and the movement stick. HandleEvent offers each
 * event to the text entry first and passes on only what that leaves. Fingers and the mouse both
 * end as queued touches, measured from the game frame's corner, so the game needs no separate
 * mouse path. Keys go to Input or to KeyboardStick, according to the two tables below.
 */
#include <optional>
#include <string_view>

#include "platform/input/KeyboardStick.h"
#include "platform/window/SdlInput.h"

// The browser's events (already in canvas pixels) into the engine's input, as the SDL build does.
namespace engine {
namespace {

// These are DOM key codes, which name a key's place and not its letter: on a French layout the key
// marked Q gives KeyA, so the four movement keys keep their shape.
std::optional<KeyboardStick::Direction> StickDirection(std::string_view code) {
    if (code == "KeyA" || code == "ArrowLeft") return KeyboardStick::Direction::Left;
    if (code == "KeyD" || code == "ArrowRight") return KeyboardStick::Direction::Right;
    if (code == "KeyS" || code == "ArrowDown") return KeyboardStick::Direction::Down;
    if (code == "KeyW" || code == "ArrowUp") return KeyboardStick::Direction::Up;
    return std::nullopt;
}

std::optional<KeyCode> GameKey(std::string_view code) {
    if (code == "Space") return KeyCode::Space;
    if (code == "Escape" || code == "BrowserBack") return KeyCode::Escape;
    return std::nullopt;
}

}  // namespace

void SdlInput::HandleEvent(const WindowEvent& event, glm::vec2 screenPixels) {
    // A key press during an edit stops here, but its release goes on, so a direction held when the
    // edit began is still let go.
    if (text_.HandleEvent(event)) return;
    switch (event.type) {
        case BrowserEvent::Type::TouchDown:
        case BrowserEvent::Type::TouchMove:
        case BrowserEvent::Type::TouchUp:
            FingerEvent(event, screenPixels);
            break;
        case BrowserEvent::Type::MouseDown:
        case BrowserEvent::Type::MouseMove:
        case BrowserEvent::Type::MouseUp:
            MouseEvent(event, screenPixels);
            break;
        case BrowserEvent::Type::KeyDown:
        case BrowserEvent::Type::KeyUp:
            KeyEvent(event);
            break;
        case BrowserEvent::Type::FocusLost:
            // Releases made while another window has the focus do not arrive here, and a held
            // direction would keep on moving the player.
            KeyboardStick::Reset();
            break;
        default:
            break;
    }
}

void SdlInput::FingerEvent(const WindowEvent& event, glm::vec2) {
    // With the frame's corner at (0, 600), an event at (300, 700) becomes (300, 100).
    const glm::vec2 pixel = glm::vec2{event.x, event.y} - frameOrigin_;
    const int finger = FingerNumber(event.id, event.type == BrowserEvent::Type::TouchDown);
    if (finger < 0) return;  // a finger whose press came before the game
    if (event.type == BrowserEvent::Type::TouchDown) Input::QueueTouch(finger, TouchPhase::Began, pixel);
    if (event.type == BrowserEvent::Type::TouchMove) Input::QueueTouch(finger, TouchPhase::Moved, pixel);
    if (event.type == BrowserEvent::Type::TouchUp) {
        Input::QueueTouch(finger, TouchPhase::Ended, pixel);
        fingers_.erase(event.id);
    }
}

void SdlInput::MouseEvent(const WindowEvent& event, glm::vec2) {
    const glm::vec2 pixel = glm::vec2{event.x, event.y} - frameOrigin_;
    if (event.type == BrowserEvent::Type::MouseMove) {
        // Moving without the button held is no touch, so hovering queues nothing.
        if (mouseDown_) Input::QueueTouch(kMouseFinger, TouchPhase::Moved, pixel);
        return;
    }
    if (event.button != 0) return;  // the main button only
    const bool down = event.type == BrowserEvent::Type::MouseDown;
    // Drops a second press and a release without a press, so Began and Ended alternate for the
    // mouse's finger.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    Input::QueueTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, pixel);
}

void SdlInput::KeyEvent(const WindowEvent& event) {
    // A held key repeats its press; only the first one counts.
    if (event.repeat) return;
    const bool down = event.type == BrowserEvent::Type::KeyDown;
    if (const auto key = GameKey(event.code)) Input::QueueKey(*key, down);
    if (const auto direction = StickDirection(event.code)) KeyboardStick::SetHeld(*direction, down);
}

}  // namespace engine
