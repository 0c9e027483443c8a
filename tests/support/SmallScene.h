#pragma once
// A small scene of the game's real managers, for testing a few components on their own: the persistence
// manager (plain "test.save" in the fixture's data folder, loading after every other Start as in the
// game), the sound cues, the two message panels, game control with its game-over panel, and the app
// records. The laptop's canvas "ScreenCanvas" holds the desktop as child 0 (wallpaper, taskbar with its
// open apps, icons) and ten empty windows "Window1".."Window10" as children 1 to 10, all hidden.
#include "platform/scene/Scene.h"

struct SmallScene {
    engine::GameObject* hud = nullptr;     // "HUDCanvas", a screen canvas
    engine::GameObject* screen = nullptr;  // "ScreenCanvas", a world canvas
    engine::GameObject* desktopIcons = nullptr;
};

SmallScene BuildSmallScene(engine::Scene& scene);
