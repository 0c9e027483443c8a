/*
 * Gathers the active meshes below this object's transform, merges them into one world-space
 * triangle list and passes that to the cloud library, which bakes it into a shape file. Bake
 * drives the steps in order: collect renderers, merge their meshes into flat float arrays, point
 * the input record at those arrays, create the output folder, call the library. The arrays, box
 * and grid size are members, and the record only borrows pointers to them.
 */
#include "clouds/BakeShape.h"

#include <glm/mat4x4.hpp>

#include "clouds/CloudDataFiles.h"
#include "clouds/CloudLibrary.h"
#include "platform/base/Log.h"
#include "platform/render/ShapeMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"

namespace volumeCloud {
namespace {

// Walks depth first, parent before children. An inactive object ends the walk there, so its whole
// subtree is left out; disabled renderers are still collected and dropped by the caller.
void CollectRenderers(engine::Transform& at, std::vector<engine::MeshRenderer*>& found) {
    if (!at.gameObject().activeInHierarchy()) return;
    if (auto* renderer = at.gameObject().GetComponent<engine::MeshRenderer>()) found.push_back(renderer);
    for (int i = 0; i < at.childCount(); ++i) CollectRenderers(*at.GetChild(i), found);
}

}  // namespace

std::string BakeShape::SavePath() const {
    return DataFilePath(engine::Storage::Join(engine::Storage::PackagedDataPath(), "clouds"), bakedShapeName);
}

bool BakeShape::GetChildRenderersAndEncapsulate(std::vector<engine::Ref<engine::MeshRenderer>>* renderers,
                                                engine::Transform& target) {
    if (!renderers) return false;
    std::vector<engine::MeshRenderer*> mrs;
    CollectRenderers(target, mrs);
    if (mrs.empty()) {
        engine::LogInfo("there is not has any children exists");
        return false;
    }
    engine::LogInfo("mrs.Length = " + std::to_string(mrs.size()));
    // The caller's list may already hold entries, so success means that it grew, not that it is
    // non-empty.
    const size_t before = renderers->size();
    for (engine::MeshRenderer* renderer : mrs)
        if (renderer->gameObject().activeSelf() && renderer->enabled()) renderers->emplace_back(renderer);
    if (renderers->size() > before) return true;
    engine::LogInfo("there is not any valid children exists");
    return false;
}

// Works in two passes: the first fetches each mesh with its matrix and adds up the sizes, the
// second fills arrays allocated once at full size. Empty references are skipped, and with no
// meshes both arrays end up empty.
void BakeShape::MergeMeshes() {
    std::vector<std::pair<engine::gfx::MeshData, glm::mat4>> meshes;
    size_t vertexTotal = 0, indexTotal = 0;
    for (const engine::Ref<engine::MeshRenderer>& renderer : bakedRenderers) {
        if (!renderer) continue;
        meshes.emplace_back(engine::ShapeMeshData(renderer->shape),
                            renderer->transform().LocalToWorldMatrix());
        vertexTotal += meshes.back().first.vertices.size();
        indexTotal += meshes.back().first.indices.size();
    }
    engine::LogInfo("total vertices num: " + std::to_string(vertexTotal));
    engine::LogInfo("total triangles num: " + std::to_string(indexTotal / 3));
    vDatas.assign(3 * vertexTotal, 0.0f);
    fDatas.assign(indexTotal, 0.0f);
    size_t vertexOffset = 0, indexOffset = 0;
    for (const auto& [mesh, world] : meshes) {
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const glm::vec4 p = world * glm::vec4(mesh.vertices[i].position, 1.0f);
            for (int axis = 0; axis < 3; ++axis) vDatas[3 * (vertexOffset + i) + axis] = p[axis];
        }
        // Each mesh counts its indices from 0, so they are shifted by the vertices already
        // written: after a first mesh of 24 vertices, index 5 of the second becomes 29. Floats
        // hold whole numbers exactly up to 16,777,216.
        for (size_t k = 0; k < mesh.indices.size(); ++k)
            fDatas[indexOffset + k] = static_cast<float>(mesh.indices[k] + vertexOffset);
        vertexOffset += mesh.vertices.size();
        indexOffset += mesh.indices.size();
    }
}

int32_t BakeShape::Bake() {
    const auto started = std::chrono::steady_clock::now();
    engine::LogInfo("-----------Bake Start----------");
    // The collector appends, so without this a second bake would merge the same renderers twice.
    bakedRenderers.clear();
    if (!GetChildRenderersAndEncapsulate(&bakedRenderers, transform()))
        engine::LogError("get child renderers false! (the bake goes on with what it has)");
    MergeMeshes();
    const std::string savePath = SavePath();
    engine::LogInfo("savePath = " + savePath);
    minBox_ = {minBoundingBox.x, minBoundingBox.y, minBoundingBox.z};
    maxBox_ = {maxBoundingBox.x, maxBoundingBox.y, maxBoundingBox.z};
    volumeSize_ = {dimensions.x, dimensions.y, dimensions.z};
    _inputData = {};
    // Taken only after MergeMeshes, whose assign calls may move the storage. Lengths count floats,
    // not vertices or triangles: 24 vertices give 72.
    _inputData.vDatas = vDatas.data();
    _inputData.vDatasLength = static_cast<int32_t>(vDatas.size());
    _inputData.fDatas = fDatas.data();
    _inputData.fDatasLength = static_cast<int32_t>(fDatas.size());
    _inputData.minBox = minBox_.data();
    _inputData.maxBox = maxBox_.data();
    _inputData.volumeSize = volumeSize_.data();
    // Stays -1 when no library is available. A folder that cannot be created is only logged, and
    // the bake is still tried.
    int32_t result = -1;
    std::string error;
    if (!engine::Storage::CreateFolders(engine::Storage::ParentFolder(savePath), &error))
        engine::LogError("BakeShape: " + error);
    if (const CloudLibraryEntryPoints* library = CloudLibrary::Get()) {
        // The path's UTF-8 bytes as they are: the library opens them unchanged.
        result = library->BakeMultiMesh(_inputData, savePath.c_str());
        const std::string code = "BakeMultiMesh returned " + std::to_string(result);
        if (result == CLOUDLIB_BAKE_OK)
            engine::LogInfo(code);
        else
            engine::LogError(code + " for " + savePath);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    engine::LogInfo("-----------Bake End---------- (" + std::to_string(static_cast<int>(ms)) + " ms)");
    return result;
}

}  // namespace volumeCloud
