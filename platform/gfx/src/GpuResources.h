#pragma once
// GPU objects behind the public handles, and their creation and release.
#include <GLES3/gl3.h>

#include <glm/vec3.hpp>
#include <memory>
#include <span>

#include "Pool.h"
#include "ShaderProgram.h"
#include "platform/gfx/MeshData.h"
#include "platform/gfx/RenderTypes.h"

namespace engine::gfx {

struct GpuTexture {
    GLuint name = 0;
    TextureDesc desc;
    bool ownedByTarget = false;  // released with its render target, not by itself
};

struct GpuMesh {
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    glm::vec3 boundsCentre{0.0f};  // bounding sphere in mesh space, for culling
    float boundsRadius = 0.0f;
};

struct GpuRenderTarget {
    GLuint framebuffer = 0, depthRenderbuffer = 0;
    TextureId colour, depth;
    RenderTargetDesc desc;
};

struct GpuShader {
    std::shared_ptr<ShaderProgram> program;
};

struct GpuResources {
    // Mesh vertex arrays take their per-instance matrices from this buffer (attributes Model0..+3).
    explicit GpuResources(GLuint instanceBuffer) : instanceBuffer(instanceBuffer) {}
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    TextureId CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels,
                            bool ownedByTarget = false);
    bool UpdateTexture(TextureId id, std::span<const uint8_t> pixels);
    void DestroyTexture(TextureId id);
    MeshId CreateMesh(const MeshData& data);
    void DestroyMesh(MeshId id);
    RenderTargetId CreateRenderTarget(const RenderTargetDesc& desc);
    void DestroyRenderTarget(RenderTargetId id);
    GLuint TextureName(TextureId id) const;  // 0 when gone

    GLuint instanceBuffer;
    Pool<GpuTexture, TextureId> textures;
    Pool<GpuMesh, MeshId> meshes;
    Pool<MaterialDesc, MaterialId> materials;
    Pool<GpuRenderTarget, RenderTargetId> targets;
    Pool<GpuShader, ShaderId> shaders;

private:
    void ReleaseTexture(GpuTexture& texture);
};

size_t BytesPerPixel(TextureFormat format);

}  // namespace engine::gfx
