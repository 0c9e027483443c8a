#pragma once
// Flags set by the on-screen buttons so that game code can treat a touch like the space key. Each
// operation sets or clears its one flag only; readers clear them. Static: they survive a scene reload.
#include "platform/scene/Component.h"

class InputManager : public engine::ComponentOf<InputManager> {
public:
    static bool spaceIsPressed;
    static bool pointerDown;
    static bool pointerUp;

    static void SpacePress() { spaceIsPressed = true; }
    static void SpaceRelease() { spaceIsPressed = false; }
    static void PointerDown() { pointerDown = true; }
    static void PointerUp() { pointerUp = true; }
};
