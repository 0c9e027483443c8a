#pragma once
// The player's walking and seating. Other components stop walking through canMove and ask isSeated.
#include "platform/scene/Component.h"

class PlayerMovement : public engine::ComponentOf<PlayerMovement> {
public:
    bool canMove = true;
    bool isSeated = false;
};
