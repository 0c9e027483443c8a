#pragma once
// An entry of the game store's owned-games list, made from a template for each owned game. Its button
// opens the game's window beside the store (no other window closes) and puts the game on the taskbar.
#include <optional>

#include "laptop/App.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ApplicationsControl;

class MyGamesDisplay : public engine::ComponentOf<MyGamesDisplay> {
public:
    std::optional<App> app;  // set by the store when it makes the entry
    // Taken at set-up from the entry's children: child 0's image shows the picture, child 1's label the name.
    engine::Ref<engine::Image> gameImage;
    engine::Ref<engine::Text> gameNameText;
    engine::Ref<engine::GameObject> canvas;  // "ScreenCanvas"
    engine::Ref<ApplicationsControl> applicationsControl;

    void UpdateInfo();
    void OpenApp();  // bound to the entry's button in the scene

    void Awake() override;  // finds the picture and the name
    void Start() override;

private:
    void FindPeers();
};
