#pragma once
// The laptop's desktop, built in parts: the desktop itself (wallpaper, taskbar, icons) and the ten app
// windows. Measures are canvas units of the 1920x1080 screen canvas; seated, the laptop screen fills most
// of a phone's screen, so one unit is about 0.4 dp: 120 units make the 48 dp of a touch target and 20
// the 8 dp between targets.
#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "laptop/App.h"
#include "platform/scene/Scene.h"

namespace desktop {

constexpr float kTouch = 120.0f;  // 48 dp
constexpr float kGap = 20.0f;     // 8 dp
constexpr float kTaskbarHeight = 140.0f;

// What the scene gives each app beyond its record: the names of its objects and its colour.
struct AppLook {
    int appID;
    const char* key;  // "<key>Icon", "<key>Window"
    const char* fallbackName;  // the scene's own label and picture, kept when the record is missing
    const char* fallbackIcon;
    glm::vec4 colour;
};
// By app ID; window i + 1 of the screen canvas belongs to app i.
extern const std::array<AppLook, 10> kLooks;
// The apps with an icon on the desktop from the start; games come with the store.
constexpr std::array<int, 5> kBuiltInIcons{1, 2, 3, 4, 5};
// Game windows: app ID and the game number, which is also the index of the game's own objects
// under "Games".
struct GameWindow {
    int appID;
    int gameNumber;
};
constexpr std::array<GameWindow, 5> kGameWindows{{{0, 0}, {6, 1}, {7, 2}, {9, 3}, {8, 4}}};

// The record with this ID among `records`, or nullptr.
const App* FindRecord(const std::vector<App>& records, int appID);

// Child 0 of the screen canvas.
void BuildDesktop(engine::GameObject& screen, const std::vector<App>& records);
// The desktop's second child: start button, the open apps, the record switch, the clock and the battery.
void BuildTaskbar(engine::GameObject& desktop);
// Children 1 to 10, and the root "Games" whose children are the games' own objects.
void BuildAppWindows(engine::GameObject& screen, const std::vector<App>& records);

}  // namespace desktop
