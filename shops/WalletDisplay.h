#pragma once
// The player's money on the game store's window, so that a seated player (the room's status panel is
// hidden then) sees what a game would leave. Costs one label update a frame while the window is open.
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class WalletDisplay : public engine::ComponentOf<WalletDisplay> {
public:
    engine::Ref<engine::Text> moneyText;  // shows PlayerStatus::money as a plain decimal integer

    void OnEnable() override { Show(); }  // right as the window opens, not a frame later
    void Update() override { Show(); }

private:
    void Show();
};
