#pragma once
// One app of the laptop, an authored record: a JSON file under the resources folder "Apps".
#include <cstdint>
#include <string>

struct App {
    std::string appName;             // shown under the icon, in the store and in the owned-games list
    std::string appIcon;             // sprite name of the icon picture
    int32_t appID = 0;               // identity, and the index in Apps::apps
    std::string description;         // shown by the game store
    int32_t panelCanvasChildCount = 0;  // index of the app's window among the children of "ScreenCanvas"
    int32_t price = 0;               // in the game's money
};
