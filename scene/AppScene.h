#pragma once
// One app's window on its own, for tests and for a look at one app (`upnest --app KEY`): a screen canvas
// "ScreenCanvas", drawn straight on the screen without the room, whose child 0 is the desktop's wallpaper
// and child 1 the app's window, shown; beside it only what a window needs: the event system, the app
// records and the games' own objects under "Games". No save is loaded or written.
#include "platform/scene/Scene.h"
#include "scene/AppTable.h"

void BuildAppScene(engine::Scene& scene, const desktop::AppEntry& app);
