// The clouds over the house and the yard: the cloud bridge on the player's camera, lit by the scene's sun
// (high, warm white, in a blue sky), over a box above the hills and inside the camera's far plane (500 m),
// where the library stops marching.
#include "clouds/VolumeCloudPlugin.h"
#include "platform/scene/Scene.h"
#include "scene/CloudQuality.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"

namespace {

volumeCloud::CloudConfiguration SkyClouds() {
    volumeCloud::CloudConfiguration c;
    // Every corner within 500 m of the player anywhere in the yard (15 m about the house).
    c.cloudBoxMinCoordinate = {-320.0f, 70.0f, -320.0f};
    c.cloudSize = {640.0f, 60.0f, 640.0f};
    c.noiseName = "clouds/noise";
    c.BakedShapeName = "clouds/shape";
    // The baked shape once over the box across, its height once over the box's.
    c.shapeTiling = {1000.0f / 640.0f, 1000.0f / 60.0f, 1000.0f / 640.0f};
    c.noiseTiling = 8.0f;
    c.noiseIntensity = 6.0f;
    c.density = 0.6f;
    c.sigmaExtinction = 0.3f;
    c.sigmaScattering = 0.5f;
    c.mainLightColor = {1.0f, 0.95f, 0.86f, 1.0f};
    c.ambientLightColor = {0.55f, 0.63f, 0.78f, 1.0f};
    c.mainLightIntensity = 1.1f;
    c.ambientLightIntensity = 0.8f;
    c.silverSpread = 0.1f;
    c.shadowStepSize = 2.0f;
    c.detailWindStrength = {4.0f, -1.0f, 4.0f};
    c.shapeWindStrength = {2.0f, 0.0f, 2.0f};
    return c;
}

}  // namespace

void BuildClouds(engine::Scene& scene) {
    constexpr std::string_view who = "the clouds";
    engine::GameObject* camera = Needed(scene.Find("Player/PlayerCamera"), "the player", "PlayerCamera", who);
    engine::GameObject* sun = Needed(scene.Find("Sun"), "the yard", "Sun", who);
    if (!camera) return;
    auto& clouds = camera->AddComponent<volumeCloud::VolumeCloudPlugin>();
    clouds.dLight = sun ? sun->GetComponent<engine::Light>() : nullptr;
    clouds.cloudConfiguration = SkyClouds();
    camera->AddComponent<CloudQuality>();
}
