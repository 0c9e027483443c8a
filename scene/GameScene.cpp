#include "scene/GameScene.h"

#include "core/save/DataPersistenceManager.h"
#include "platform/scene/ExecutionOrder.h"

void BuildGameScene(engine::Scene& scene, const SceneOptions& options) {
    // The load runs after every other component's own Start (the battery's among them), so that what it
    // hands over is not overwritten by their defaults. Listed with the engine's orders in platform/FRAME.md.
    engine::ExecutionOrder::Set<DataPersistenceManager>(100);

    SceneParts parts;
    BuildManagers(scene, options);
    BuildRoom(scene);
    BuildHud(scene, parts);
    BuildLaptopScreen(scene, parts);
    WireGameControl(scene, parts);
    BuildPlayer(scene, parts);
}
