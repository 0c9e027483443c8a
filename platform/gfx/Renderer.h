#pragma once
// The OpenGL ES 3.0 renderer: owns every GPU resource behind small handles, draws camera views of
// draw items, full-screen passes and UI canvases, runs native render events, reads frames back.
//
// Threading: the renderer and everything it returns belong to the thread that made the Window's
// context (the rendering thread); every call must come from it.
//
// A frame, in order: BeginFrame(); for each camera RenderView(); UI canvases through ui();
// then Window::SwapBuffers(). Statistics count from BeginFrame().
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/Image.h"
#include "platform/gfx/MeshData.h"
#include "platform/gfx/RenderTypes.h"
#include "platform/gfx/UiBatch.h"

namespace engine::gfx {

class Window;

class Renderer {
public:
    // Null, with a log line, when a built-in shader does not build on this device. The window must
    // outlive the renderer (its drawable size is the default framebuffer's).
    static std::unique_ptr<Renderer> Create(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // ---- Resources. Destroying a null or stale id does nothing; using one draws nothing.
    MeshId CreateMesh(const MeshData& data);
    void DestroyMesh(MeshId mesh);
    // pixels: rows top first (bytes per pixel in TextureFormat's note); empty leaves contents undefined.
    TextureId CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels = {});
    TextureId CreateTexture(const Image& image, TextureFilter filter = TextureFilter::Mipmapped,
                            TextureWrap wrap = TextureWrap::Repeat);
    bool UpdateTexture(TextureId texture, std::span<const uint8_t> pixels);
    void DestroyTexture(TextureId texture);  // a render target's textures go with the target only
    std::optional<TextureDesc> GetTextureDesc(TextureId texture) const;
    // The GL texture name, for a native library; 0 for a null or stale id.
    uint32_t NativeTextureHandle(TextureId texture) const;

    MaterialId CreateMaterial(const MaterialDesc& desc);
    void UpdateMaterial(MaterialId material, const MaterialDesc& desc);
    void DestroyMaterial(MaterialId material);

    // Null, with a log line, when the size is out of range or the format is not renderable here.
    RenderTargetId CreateRenderTarget(const RenderTargetDesc& desc);
    void DestroyRenderTarget(RenderTargetId target);
    TextureId ColourTexture(RenderTargetId target) const;  // null for depth-only targets
    TextureId DepthTexture(RenderTargetId target) const;   // null unless DepthBuffer::Texture
    glm::ivec2 TargetSize(RenderTargetId target) const;    // null id: the frame's size (see SetFrame)
    // The part of the window that the null target means (x, y from the bottom-left, width, height), for a
    // letterboxed window; zero size: the whole drawable.
    void SetFrame(glm::ivec4 frame);

    // Full-screen shader: a GLSL ES 3.00 fragment shader ("#version 300 es") that reads
    // `in vec2 vUv;` (0,0 at the bottom-left). Null with the compiler log when it fails.
    ShaderId CreateFullscreenShader(std::string_view fragmentSource);
    void DestroyShader(ShaderId shader);

    // ---- Frame.
    void BeginFrame();
    void SetEnvironment(const Environment& environment);
    const Environment& environment() const;
    // Draws the view. With a post-process step or a depth texture the scene goes to an intermediate
    // image first and the step (or a copy) fills view.target.
    void RenderView(const View& view, std::span<const DrawItem> items);
    void DrawFullscreen(ShaderId shader, const ShaderParams& params, RenderTargetId target,
                        Blend blend = Blend::Opaque);
    void Blit(TextureId source, RenderTargetId target, Blend blend = Blend::Opaque);
    void Clear(RenderTargetId target, glm::vec4 colour);  // colour and depth
    // Runs a native library's render event now, at this point of the frame, on the rendering thread.
    // The library may change any GL state; the renderer's passes set their own again.
    void IssueRenderEvent(RenderEventFunc callback, int32_t eventId);
    UiBatch& ui();
    const FrameStats& stats() const;

    // ---- Read-back. Rows top first, RGBA8 (float targets clamped to 0..1). Reads the default
    // framebuffer's back buffer, so call it before SwapBuffers().
    std::optional<Image> ReadPixels(RenderTargetId target = {});
    bool WriteScreenshot(const std::string& pngPath, RenderTargetId target = {});

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gfx
