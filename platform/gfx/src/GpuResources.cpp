/*
 * Creates, updates and releases the GL objects behind the renderer's handles, keeping their
 * records in pools. Creation checks sizes against the device limit, builds the object and returns
 * its pool id, or an empty id on failure. A render target's textures sit in the same pool as
 * ordinary ones but are marked as owned, so they go only with their target or with the whole pool.
 * The functions bind what they work on without restoring the earlier binding, and, like the
 * destructor, need a current GL context.
 */
#include "GpuResources.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <vector>

#include "BuiltinShaders.h"
#include "platform/base/Log.h"

namespace engine::gfx {
namespace {
// internalFormat is how GL stores a texel; format and type describe the pixels handed over in
// memory.
struct GlFormat {
    GLenum internalFormat, format, type;
};

GlFormat GlFormatOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA8:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
        case TextureFormat::R8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RGBA16F:
            // Callers supply 32-bit floats and GL converts them to half floats, which is why
            // BytesPerPixel gives 16 here and not 8.
            return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
        case TextureFormat::R16F:
            return {GL_R16F, GL_RED, GL_FLOAT};
        case TextureFormat::Depth24:
            return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    }
    // Reached only by a value outside the enum; BytesPerPixel falls back to the matching 4 bytes.
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Callers give rows top first; GL's first row is v = 0, the bottom. Flip so uv (0,0) is bottom-left.
std::vector<uint8_t> BottomFirst(std::span<const uint8_t> pixels, size_t rowBytes, int height) {
    std::vector<uint8_t> flipped(pixels.size());
    // With height 3, output row 0 is copied from input row 2. The span must hold exactly height *
    // rowBytes bytes, which the public functions check beforehand.
    for (int row = 0; row < height; ++row)
        std::memcpy(&flipped[row * rowBytes], &pixels[(height - 1 - row) * rowBytes], rowBytes);
    return flipped;
}

void ApplySampling(const TextureDesc& desc) {
    // In OpenGL ES 3.0 a depth texture without comparison mode is incomplete under linear
    // filtering, so nearest is forced whatever the description asks for.
    const bool depth = desc.format == TextureFormat::Depth24;
    const GLint magnify = desc.filter == TextureFilter::Nearest || depth ? GL_NEAREST : GL_LINEAR;
    // Only minification can use mip levels; a Mipmapped texture is magnified with plain linear
    // filtering.
    const GLint minify =
        desc.filter == TextureFilter::Mipmapped && !depth ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    const GLint wrap = desc.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const TextureDesc& desc, std::span<const uint8_t> pixels) {
    const GlFormat f = GlFormatOf(desc.format);
    std::vector<uint8_t> rows;
    if (!pixels.empty()) rows = BottomFirst(pixels, BytesPerPixel(desc.format) * desc.width, desc.height);
    // Rows are tightly packed, so an R8 image 5 texels wide has 5-byte rows; the default alignment
    // of 4 would misread it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An empty span passes null, which reserves storage with undefined contents, as render targets
    // and atlas pages need.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f.internalFormat), desc.width, desc.height, 0, f.format,
                 f.type, rows.empty() ? nullptr : rows.data());
    // The smaller levels are derived from level 0, so each upload with data has to rebuild them.
    if (desc.filter == TextureFilter::Mipmapped && !pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
}

// Needs the mesh's vertex array bound. An attribute holds at most four floats, so a mat4 takes
// four locations, one per column.
void BindInstanceMatrixAttributes(GLuint instanceBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (unsigned column = 0; column < 4; ++column) {
        const GLuint location = shaders::Model0 + column;
        glEnableVertexAttribArray(location);
        // The pointer call records the buffer bound at this moment in the vertex array. Column 2
        // reads from byte 32 of each 64-byte matrix.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        // Divisor 1 steps the matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

// Expects the mesh's vertex array and vertex buffer to be bound already, since both are captured
// here. The offsets follow the Vertex struct, so a changed field type needs a changed component
// count.
void BindVertexAttributes() {
    const auto attribute = [](GLuint location, GLint count, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(shaders::Position, 3, offsetof(Vertex, position));
    attribute(shaders::Normal, 3, offsetof(Vertex, normal));
    attribute(shaders::Uv, 2, offsetof(Vertex, uv));
    attribute(shaders::Colour, 4, offsetof(Vertex, colour));
}

void ComputeBounds(const MeshData& data, GpuMesh& mesh) {
    // A mesh without vertices keeps a zero centre and radius.
    if (data.vertices.empty()) return;
    glm::vec3 low = data.vertices[0].position, high = low;
    for (const Vertex& v : data.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // The centre is the middle of the bounding box and the radius reaches the farthest vertex:
    // vertices at x = 0 and x = 4 give centre 2, radius 2. The sphere encloses the mesh but need
    // not be the smallest one.
    mesh.boundsCentre = (low + high) * 0.5f;
    for (const Vertex& v : data.vertices)
        mesh.boundsRadius = std::max(mesh.boundsRadius, glm::distance(v.position, mesh.boundsCentre));
}

bool ValidSize(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return width > 0 && height > 0 && width <= maxSize && height <= maxSize;
}
}  // namespace

// Size of a pixel in the caller's memory, not on the GPU. It must agree with the format and type
// pairs in GlFormatOf, or uploads would read past the data or be rejected by the size checks.
size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA8:
            return 4;
        case TextureFormat::R8:
            return 1;
        case TextureFormat::RGBA16F:
            return 16;
        case TextureFormat::R16F:
            return 4;
        case TextureFormat::Depth24:
            return 4;
    }
    return 4;
}

GpuResources::~GpuResources() {
    // Targets go first and take their owned textures out of the pool, leaving the standalone ones
    // to the next loop. The callback removes the entry being visited, so ForEach has to tolerate
    // that.
    targets.ForEach([this](RenderTargetId id, GpuRenderTarget&) { DestroyRenderTarget(id); });
    textures.ForEach([this](TextureId, GpuTexture& texture) { ReleaseTexture(texture); });
    meshes.ForEach([this](MeshId id, GpuMesh&) { DestroyMesh(id); });
}

TextureId GpuResources::CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels,
                                      bool ownedByTarget) {
    const size_t expected = BytesPerPixel(desc.format) * desc.width * desc.height;
    // Empty pixels ask for storage only; otherwise the size must match exactly, 16 bytes for a 2x2
    // RGBA8 image.
    if (!ValidSize(desc.width, desc.height) || (!pixels.empty() && pixels.size() != expected)) {
        LogError("texture not created: size " + std::to_string(desc.width) + "x" +
                 std::to_string(desc.height) + " or pixel data does not fit");
        return {};
    }
    GpuTexture texture{0, desc, ownedByTarget};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    ApplySampling(desc);
    Upload(desc, pixels);
    return textures.Add(texture);
}

bool GpuResources::UpdateTexture(TextureId id, std::span<const uint8_t> pixels) {
    GpuTexture* texture = textures.Get(id);
    // An empty span is refused here, unlike in CreateTexture, because a stored texture has a
    // non-zero size.
    if (!texture ||
        pixels.size() != BytesPerPixel(texture->desc.format) * texture->desc.width * texture->desc.height) {
        LogError("texture update ignored: unknown texture or wrong data size");
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture->name);
    // The storage is specified again under the same GL name, so existing ids keep working.
    Upload(texture->desc, pixels);
    return true;
}

void GpuResources::ReleaseTexture(GpuTexture& texture) {
    if (texture.name) glDeleteTextures(1, &texture.name);
    // Clearing the name makes a second release do nothing.
    texture.name = 0;
}

void GpuResources::DestroyTexture(TextureId id) {
    GpuTexture* texture = textures.Get(id);
    if (!texture) return;
    // Deleting it here would leave the target's framebuffer without its attachment.
    if (texture->ownedByTarget) {
        LogError("a render target's texture is released with its render target, not on its own");
        return;
    }
    ReleaseTexture(*texture);
    textures.Remove(id);
}

GLuint GpuResources::TextureName(TextureId id) const {
    const GpuTexture* texture = textures.Get(id);
    return texture ? texture->name : 0;
}

MeshId GpuResources::CreateMesh(const MeshData& data) {
    GpuMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    ComputeBounds(data, mesh);
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    // Bound before the buffers because the vertex array records both the attribute pointers and
    // the index buffer binding.
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    BindVertexAttributes();
    BindInstanceMatrixAttributes(instanceBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding does not replace the one recorded in this mesh.
    glBindVertexArray(0);
    return meshes.Add(mesh);
}

void GpuResources::DestroyMesh(MeshId id) {
    GpuMesh* mesh = meshes.Get(id);
    if (!mesh) return;
    // The instance buffer is left alone: all meshes share it and this struct only borrows its
    // name.
    glDeleteVertexArrays(1, &mesh->vertexArray);
    glDeleteBuffers(1, &mesh->vertexBuffer);
    glDeleteBuffers(1, &mesh->indexBuffer);
    meshes.Remove(id);
}

RenderTargetId GpuResources::CreateRenderTarget(const RenderTargetDesc& desc) {
    if (!ValidSize(desc.width, desc.height)) {
        LogError("render target not created: bad size " + std::to_string(desc.width) + "x" +
                 std::to_string(desc.height));
        return {};
    }
    GpuRenderTarget target;
    target.desc = desc;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (desc.colour) {
        target.colour =
            CreateTexture({desc.width, desc.height, *desc.colour, desc.filter, TextureWrap::Clamp}, {}, true);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               TextureName(target.colour), 0);
    } else {
        // A depth-only target has no colour attachment, so drawing to and reading from colour are
        // switched off for this framebuffer.
        const GLenum noColour = GL_NONE;
        glDrawBuffers(1, &noColour);
        glReadBuffer(GL_NONE);
    }
    if (desc.depth == DepthBuffer::Texture) {
        // A depth texture can be sampled by a later pass; the renderbuffer below serves depth
        // testing only.
        target.depth = CreateTexture(
            {desc.width, desc.height, TextureFormat::Depth24, TextureFilter::Nearest}, {}, true);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, TextureName(target.depth),
                               0);
    } else if (desc.depth == DepthBuffer::Renderbuffer) {
        glGenRenderbuffers(1, &target.depthRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, desc.width, desc.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depthRenderbuffer);
    }
    // Checked while the framebuffer is still bound, since the query concerns the current binding.
    // Float colour formats are a typical case that some devices cannot render to.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Added to the pool before the status is judged, so a failed target is released through the
    // same path as a finished one.
    const RenderTargetId id = targets.Add(target);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        LogError("render target format not renderable on this device (framebuffer status " +
                 std::to_string(status) + ")");
        DestroyRenderTarget(id);
        return {};
    }
    return id;
}

void GpuResources::DestroyRenderTarget(RenderTargetId id) {
    GpuRenderTarget* target = targets.Get(id);
    if (!target) return;
    for (TextureId owned : {target->colour, target->depth}) {
        // Released directly because DestroyTexture refuses textures owned by a target.
        if (GpuTexture* texture = textures.Get(owned)) ReleaseTexture(*texture);
        textures.Remove(owned);
    }
    if (target->depthRenderbuffer) glDeleteRenderbuffers(1, &target->depthRenderbuffer);
    glDeleteFramebuffers(1, &target->framebuffer);
    targets.Remove(id);
}

}  // namespace engine::gfx
