#pragma once
// The controls of the seat: the stand-up button, shown only while the player sits at the laptop and no
// modal panel of the laptop or the game-over panel is up (so that a press meant for the panel never stands
// the player up); and the on-screen joystick and interact button, raised while seated above the laptop's
// taskbar, so that they sit over a game's field and leave the taskbar's buttons free. On the player's
// object, beside its PlayerMovement.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class PlayerMovement;

class SeatedControls : public engine::ComponentOf<SeatedControls> {
public:
    // The lowest edge of the raised controls, in HUD canvas units above the screen's bottom: the seated
    // camera shows the laptop's taskbar below about 140 units at every landscape window size (its field of
    // view is vertical, and the HUD matches the screen's height).
    static constexpr float kSeatedBottom = 215.0f;

    // Scene values.
    std::vector<engine::Ref<engine::GameObject>> shownWhileSeated;
    std::vector<engine::Ref<engine::GameObject>> hiddenUnder;        // panels that hide shownWhileSeated
    std::vector<engine::Ref<engine::GameObject>> raisedWhileSeated;  // bottom-anchored HUD controls

    void Awake() override;
    void Update() override;

private:
    bool PanelShown() const;
    void Raise(bool seated);

    PlayerMovement* playerMovement = nullptr;
    std::vector<float> standingBottoms_;  // of raisedWhileSeated, as built
};
