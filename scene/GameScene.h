#pragma once
// The game's one scene (index 0): the house, the laptop and the managers, built and wired in code.
// Each place's builder returns the parts that other places need; the wiring takes them from there and
// finds nothing by name. A part left out (nullptr) is an error line from whoever needed it, and what
// needed it stays unwired.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/Desktop.h"

class FoodControl;
class GameFileManager;
class GameManager;
class InfoPanelManager;

struct SceneOptions {
    std::optional<std::string> saveFileName;  // --save-file
    std::optional<bool> scrambleSave;         // --scramble on|off
};

constexpr int kGameSceneIndex = 0;

void BuildGameScene(engine::Scene& scene, const SceneOptions& options);

// The places of the scene, one file each.
struct ManagerParts {
    GameManager* game = nullptr;
    InfoPanelManager* info = nullptr;
};

// The places the player uses, empty objects in the room.
struct RoomParts {
    engine::GameObject* playerSpawn = nullptr;     // where the body stands at start
    engine::GameObject* watchScreenPos = nullptr;  // the seated view of the laptop's screen
    engine::GameObject* productObjects = nullptr;  // child i: what product i shows in the room
    engine::GameObject* prizeObjects = nullptr;    // child 0: 100,000 fans, child 1: 1,000,000
    engine::GameObject* parcels = nullptr;         // "Parcels": the parcels' manager, its parcels below it
    std::vector<FoodControl*> foods;               // every food, in the fridge and outside
};

struct HudParts {
    engine::GameObject* canvas = nullptr;  // "HUDCanvas"
    engine::GameObject* joystick = nullptr;
    engine::GameObject* interactButton = nullptr;
    engine::Text* interactPrompt = nullptr;
    engine::GameObject* statusPanel = nullptr;
    engine::Slider* hungerSlider = nullptr;
    engine::Slider* staminaSlider = nullptr;
    engine::Text* hungerText = nullptr;  // the meters' numbers, over their bars
    engine::Text* staminaText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::GameObject* ingameInfoPanel = nullptr;
    engine::Text* ingameInfoText = nullptr;
    engine::GameObject* cyclePanel = nullptr;    // the bike's charge note; hides itself
    engine::GameObject* nextDayPanel = nullptr;  // shown by the day change; fades and hides itself
    engine::Text* nightSummaryText = nullptr;    // on the next-day panel, filled in by the day change
    engine::GameObject* quitGamePanel = nullptr;
    engine::Button* cancelQuitButton = nullptr;
    engine::Button* quitButton = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* gameOverQuitButton = nullptr;
};

struct LaptopScreenParts {
    engine::GameObject* canvas = nullptr;  // "ScreenCanvas"
    engine::GameObject* infoPanel = nullptr;
    engine::Text* infoText = nullptr;
    engine::GameObject* quitPanel = nullptr;  // "QuitLindowsPanel"
    engine::Button* quitButton = nullptr;
    desktop::DesktopParts desktop;
    desktop::WindowParts windows;
};

struct RecordingParts {
    GameFileManager* gameFiles = nullptr;
};

struct SceneParts {
    ManagerParts managers;
    RecordingParts recording;
    RoomParts room;
    HudParts hud;
    LaptopScreenParts laptopScreen;
};

// BuildGameScene in its two stages: the places, then what joins them (the player last, standing in the
// room and walked by the HUD).
SceneParts BuildPlaces(engine::Scene& scene, const SceneOptions& options);
void ConnectPlaces(engine::Scene& scene, const SceneParts& parts);

ManagerParts BuildManagers(engine::Scene& scene, const SceneOptions& options);
// The house and the yard (Room.cpp has the plan and the places the player uses).
RoomParts BuildRoom(engine::Scene& scene);
HudParts BuildHud(engine::Scene& scene);
LaptopScreenParts BuildLaptopScreen(engine::Scene& scene);
void WireGameControl(const ManagerParts& managers, const HudParts& hud, const LaptopScreenParts& screen);
RecordingParts BuildRecording(engine::Scene& scene);
// The record switch's control on the taskbar's record button, showing its message in the desktop's panel.
void WireRecordSwitch(const LaptopScreenParts& screen);
// The managers and touch controls of every game window's controller.
void WireMiniGames(const SceneParts& parts);
// The editing game in Lr's window steers with the HUD's joystick and hides its interact button.
void WireEditor(const SceneParts& parts);
// The site's manager shows the HUD's next-day panel at each day change that sleep or fainting calls.
void WireDayChange(engine::Scene& scene, const HudParts& hud);
// The player's body and wealth show on the HUD; its restore step refills the room and the game store.
void BuildPlayer(engine::Scene& scene, const RoomParts& room, const HudParts& hud,
                 const LaptopScreenParts& screen);
// The clouds on the player's camera, lit by the yard's sun.
void BuildClouds(engine::Scene& scene);
// The game store's window takes the desktop's icon template for the icons of bought games.
void WireGameStore(const LaptopScreenParts& screen);
// The goods shop's records reach the player's status, the battery and every food.
void WireGoodsShop(engine::Scene& scene, const RoomParts& room, const LaptopScreenParts& screen);
