#pragma once
// The desktop's stand-in for the on-screen joystick: WASD and the arrow keys held down give a
// deflection that the joystick adds to its own. The window backend writes the held directions between
// frames; readers see one state for the whole frame.
#include <glm/vec2.hpp>

namespace engine {

class KeyboardStick {
public:
    enum class Direction { Left, Right, Down, Up, Count };

    // Each axis -1..1 (x right, y up); a diagonal is scaled back to length 1. Opposite keys cancel.
    static glm::vec2 Deflection();
    static void SetHeld(Direction direction, bool held);
    static void Reset();  // all keys up (focus lost, tests)

private:
    static bool held_[static_cast<int>(Direction::Count)];
};

}  // namespace engine
