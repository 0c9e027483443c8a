#pragma once
// The development-time shape baker: merges the built-in shapes (MeshRenderer) at and below its object into
// one list of world-space triangles and hands it, with a box and a grid size, to the cloud library's
// BakeMultiMesh, which writes the shape file into the packaged data folder. Nothing in the game calls Bake;
// the developer runs it (the console's `bake`).
#include <array>
#include <chrono>
#include <glm/ext/vector_int3.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "cloudlib/VessaPluginAdaptive.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace volumeCloud {

class BakeShape : public engine::ComponentOf<BakeShape> {
public:
    InputData _inputData{};
    glm::vec3 minBoundingBox{0.0f, 0.0f, 0.0f};
    glm::vec3 maxBoundingBox{2048.0f, 256.0f, 2048.0f};
    glm::ivec3 dimensions{128, 32, 128};
    std::string bakedShapeName = "shape_test";
    std::vector<engine::Ref<engine::MeshRenderer>> bakedRenderers;

    // The merged arrays of the last bake (what _inputData points at).
    std::vector<float> vDatas, fDatas;

    // The shape file's path: "<packaged data>/clouds/<bakedShapeName>.bin".
    std::string SavePath() const;
    // Bakes; the library's result (CLOUDLIB_BAKE_OK or a failure code, logged), or -1 without a library.
    int32_t Bake();
    // Fills `renderers` with the enabled renderers on active objects at and below `target`; false (with a
    // log line) when there is none, or when `renderers` is null.
    static bool GetChildRenderersAndEncapsulate(std::vector<engine::Ref<engine::MeshRenderer>>* renderers,
                                                engine::Transform& target);

private:
    void MergeMeshes();
    std::array<float, 3> minBox_{}, maxBox_{};
    std::array<int32_t, 3> volumeSize_{};
};

}  // namespace volumeCloud
