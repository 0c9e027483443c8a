#pragma once
// On a game's window: while the window is shown, only that game's own objects (one child of
// gamesParent) are active.
#include "platform/scene/Component.h"

class GamePanelSwitch : public engine::ComponentOf<GamePanelSwitch> {
public:
    // Index of the game's objects among the children of gamesParent; one outside them shows no game and
    // logs an error line.
    int GamePanelIndex = 0;
    engine::Ref<engine::GameObject> gamesParent;

    void OnEnable() override;
    void OnDisable() override;
};
