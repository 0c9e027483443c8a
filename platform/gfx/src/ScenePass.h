#pragma once
// Draws one camera's view of the draw items: shadow map, sky, opaque batches nearest first (so the
// depth test spares the shading of what they hide), transparent items back to front. Items sharing a mesh and
// a material become one instanced draw (opaque ones while they lie at like depths), so the draw count
// follows distinct (mesh, material) pairs, not objects.
#include <span>
#include <unordered_map>
#include <vector>

#include "RendererState.h"
#include "ShadowMap.h"

namespace engine::gfx {

enum class BatchKind { ShadowCaster, Opaque, Transparent };

class ScenePass {
public:
    // Draws into `target` (null: the default framebuffer); the camera's aspect must already be set.
    void Render(RendererState& state, const Camera& camera, RenderTargetId target,
                std::span<const DrawItem> items);

private:
    struct Batch {
        const GpuMesh* mesh;
        const MaterialDesc* material;
        size_t firstInstance;
        GLsizei instanceCount;
    };
    void Collect(RendererState& state, std::span<const DrawItem> items, const glm::mat4& viewProjection,
                 const Camera& camera, BatchKind kind, std::vector<Batch>& out);
    void GroupRuns(RendererState& state, std::span<const DrawItem> items, std::vector<Batch>& out);
    void GroupNearEnough(RendererState& state, std::span<const DrawItem> items, std::vector<Batch>& out);
    void DrawShadows(RendererState& state, const glm::mat4& lightViewProjection);
    void DrawSky(RendererState& state, const Camera& camera);
    // lightViewProjection: null when the sun casts no shadows this frame.
    void DrawMaterials(RendererState& state, const Camera& camera, const glm::mat4* lightViewProjection,
                       const std::vector<Batch>& batches, bool transparent);
    void DrawBatch(RendererState& state, const Batch& batch, int& counter);

    ShadowMap shadowMap_;
    std::vector<Batch> shadowBatches_, opaqueBatches_, transparentBatches_;
    struct Entry {
        uint64_t key;
        float depth;      // camera to the item's centre
        float viewDepth;  // the item's centre along the camera's view direction
        size_t item;
    };
    std::vector<Entry> entries_;
    struct Group {
        float firstDepth;  // view depth of its nearest item
        size_t firstEntry;
        size_t count;
        size_t firstInstance = 0;
    };
    std::vector<Group> groups_;
    std::vector<size_t> groupOfEntry_;
    std::unordered_map<uint64_t, size_t> openGroups_;  // by mesh and material: the group an item may join
};

}  // namespace engine::gfx
