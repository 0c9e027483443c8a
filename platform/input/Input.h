#pragma once
// The frame's input: touches and the two keys the game reads. Backends (the SDL window, the console)
// queue events at any time; the frame loop applies them at the start of the next frame, so every
// component of one frame sees the same state.
//
// Screen coordinates are pixels with the origin at the bottom-left corner, y up.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame, in pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Space, Escape, Count };

class Input {
public:
    static const std::vector<Touch>& touches() { return touches_; }
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame

    // Event queue, fed by backends.
    static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void QueueKey(KeyCode key, bool down);

    // Frame loop only.
    static void BeginFrame();
    static void Reset();

private:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        glm::vec2 position;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static void ApplyTouch(const TouchEvent& e);

    static std::vector<Touch> touches_;
    static std::vector<TouchEvent> touchQueue_;
    static std::vector<KeyEvent> keyQueue_;
    static bool held_[static_cast<int>(KeyCode::Count)];
    static bool down_[static_cast<int>(KeyCode::Count)];
    static bool up_[static_cast<int>(KeyCode::Count)];
};

}  // namespace engine
