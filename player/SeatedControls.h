#pragma once
// The controls of the seat (the stand-up button): shown only while the player sits at the laptop. On the
// player's object, beside its PlayerMovement.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class PlayerMovement;

class SeatedControls : public engine::ComponentOf<SeatedControls> {
public:
    std::vector<engine::Ref<engine::GameObject>> shownWhileSeated;  // scene values

    void Awake() override;
    void Update() override;

private:
    PlayerMovement* playerMovement = nullptr;
};
