#pragma once
// The player's looking around. Other components stop looking through moveLocked.
#include "platform/scene/Component.h"

class MouseLook : public engine::ComponentOf<MouseLook> {
public:
    bool moveLocked = false;
};
