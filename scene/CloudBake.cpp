/*
 * Builds a temporary scene with one baker object, hangs twelve flattened spheres under it as
 * children and returns the result of the baker's Bake. The scene is local to the call, so its
 * objects go when the call ends.
 */
#include "scene/CloudBake.h"

#include <cmath>

#include "clouds/BakeShape.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kBlobs = 12;

// Spheres on a spiral through the baker's box, clear of its faces, flattened like cumulus.
void AddBlobs(engine::Scene& scene, engine::GameObject& baker, const volumeCloud::BakeShape& shape) {
    const glm::vec3 centre = (shape.minBoundingBox + shape.maxBoundingBox) * 0.5f;
    const glm::vec3 extent = shape.maxBoundingBox - shape.minBoundingBox;
    for (int i = 0; i < kBlobs; ++i) {
        const float turn = 2.39996f * static_cast<float>(i);  // the golden angle
        // The square root spreads the blobs evenly by area instead of crowding the middle. Reach
        // runs from about 0.07 at i = 0 to 0.34 at i = 11, short of the 0.5 at which a centre
        // would touch a face.
        const float reach = 0.35f * std::sqrt((i + 0.5f) / kBlobs);
        engine::GameObject& blob = scene.CreateObject("Blob", &baker.transform());
        blob.transform().localPosition =
            centre + glm::vec3(std::cos(turn) * reach * extent.x, 0.0f, std::sin(turn) * reach * extent.z);
        // The factor swings between 0.4 and 1, so a blob's size is 4.8% to 12% of the box's width.
        const float size = 0.12f * extent.x * (0.7f + 0.3f * std::sin(1.7f * static_cast<float>(i)));
        blob.transform().localScale = {size, 0.45f * extent.y, size};
        blob.AddComponent<engine::MeshRenderer>().shape = engine::MeshRenderer::Shape::Sphere;
    }
}

}  // namespace

int32_t BakeCloudShape(const std::string& name) {
    if (name == "shape" || name.empty() || name.find('/') != std::string::npos) {
        engine::LogError("bake: '" + name +
                         "' is not a name to bake (not empty, no '/', not the build's \"shape\")");
        return -1;
    }
    engine::Scene scene;
    engine::GameObject& baker = scene.CreateObject("BakeShape");
    auto& shape = baker.AddComponent<volumeCloud::BakeShape>();
    shape.bakedShapeName = name;
    AddBlobs(scene, baker, shape);
    return shape.Bake();
}
