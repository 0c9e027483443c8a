#pragma once
// The laptop's desktop, built in parts: the desktop itself (wallpaper, taskbar, icons), the app windows
// and the games' own objects, all from the app table (AppTable.h). Measures are canvas units of the
// 1920x1080 screen canvas; seated, the laptop screen fills most of a phone's screen, so one unit is about
// 0.4 dp: 120 units make the 48 dp of a touch target and 20 the 8 dp between targets.
#include <vector>

#include "laptop/App.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/AppTable.h"

class ApplicationsControl;

namespace desktop {

constexpr float kTouch = 120.0f;  // 48 dp
constexpr float kGap = 20.0f;     // 8 dp
constexpr float kTaskbarHeight = 140.0f;

// The record switch: the button, its label and the recording indicator (hidden at start).
struct RecordSwitchParts {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* recordingStatus = nullptr;
};

struct TaskbarParts {
    engine::Button* startButton = nullptr;
    ApplicationsControl* openApps = nullptr;  // the taskbar's icons of the open apps
    RecordSwitchParts recordSwitch;
};

struct DesktopParts {
    engine::GameObject* desktop = nullptr;
    TaskbarParts taskbar;
    engine::GameObject* icons = nullptr;         // the game store adds its icons here
    engine::GameObject* iconTemplate = nullptr;  // "DesktopTemplates/DesktopIcon", which it copies
};

struct WindowParts {
    std::vector<engine::GameObject*> windows;  // by app ID
    engine::GameObject* games = nullptr;        // "Games": child i is game number i's own objects
};
// The window of the app with this key, or nullptr.
engine::GameObject* FindWindow(const WindowParts& parts, std::string_view key);

// Child 0 of the screen canvas.
DesktopParts BuildDesktop(engine::GameObject& screen, const std::vector<App>& records);
// The desktop's second child: start button, the open apps, the record switch, the clock and the battery.
TaskbarParts BuildTaskbar(engine::GameObject& desktop);
// The root "Games" with one inactive child per game, in game-number order.
engine::GameObject& BuildGames(engine::Scene& scene);
// The app's window as the next child of `screen`, hidden; a game's window shows its game under `games`
// while it is shown.
engine::GameObject& BuildAppWindow(engine::GameObject& screen, const AppEntry& app,
                                   const std::vector<App>& records, engine::GameObject& games);
// Children 1 to 10, one per table app, and the games.
WindowParts BuildAppWindows(engine::GameObject& screen, const std::vector<App>& records);

}  // namespace desktop
