#pragma once
// The game's one scene (index 0): the house, the laptop and the managers, built and wired in code.
#include <optional>
#include <string>

#include "platform/scene/Scene.h"

struct SceneOptions {
    std::optional<std::string> saveFileName;  // --save-file
    std::optional<bool> scrambleSave;         // --scramble on|off
};

constexpr int kGameSceneIndex = 0;

void BuildGameScene(engine::Scene& scene, const SceneOptions& options);

// The places of the scene, one file each.
struct SceneParts {
    engine::GameObject* hudCanvas = nullptr;
    engine::GameObject* screenCanvas = nullptr;
};
void BuildManagers(engine::Scene& scene, const SceneOptions& options);
// The house and the yard (Room.cpp has the plan and the places the player uses).
void BuildRoom(engine::Scene& scene);
void BuildHud(engine::Scene& scene, SceneParts& parts);
void BuildLaptopScreen(engine::Scene& scene, SceneParts& parts);
void WireGameControl(engine::Scene& scene, const SceneParts& parts);
// After the room (its "PlayerSpawn", "WatchScreenPos") and the HUD (its controls).
void BuildPlayer(engine::Scene& scene, SceneParts& parts);
