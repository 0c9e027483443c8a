#include "scene/GameScene.h"

#include "core/save/DataPersistenceManager.h"
#include "platform/scene/ExecutionOrder.h"

void BuildGameScene(engine::Scene& scene, const SceneOptions& options) {
    ConnectPlaces(scene, BuildPlaces(scene, options));
}

SceneParts BuildPlaces(engine::Scene& scene, const SceneOptions& options) {
    // The load runs after every other component's own Start (the battery's among them), so that what it
    // hands over is not overwritten by their defaults. Listed with the engine's orders in platform/FRAME.md.
    engine::ExecutionOrder::Set<DataPersistenceManager>(100);

    SceneParts parts;
    parts.managers = BuildManagers(scene, options);
    parts.recording = BuildRecording(scene);
    parts.room = BuildRoom(scene);
    parts.hud = BuildHud(scene);
    parts.laptopScreen = BuildLaptopScreen(scene);
    return parts;
}

void ConnectPlaces(engine::Scene& scene, const SceneParts& parts) {
    WireGameControl(parts.managers, parts.hud, parts.laptopScreen);
    WireRecordSwitch(parts.laptopScreen);
    WireMiniGames(parts);
    WireEditor(parts);
    WireGameStore(parts.laptopScreen);
    WireDayChange(scene, parts.hud);
    BuildPlayer(scene, parts.room, parts.hud, parts.laptopScreen);
    WireGoodsShop(scene, parts.room, parts.laptopScreen);
    BuildClouds(scene);
}
