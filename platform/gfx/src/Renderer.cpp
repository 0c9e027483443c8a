/*
 * Puts the public rendering calls on top of GL: handles resolve through the resource pools in
 * RendererState, and each drawing call binds its target and sets its own state first. RenderView
 * sends a scene straight to its target, or through one shared intermediate image when
 * post-processing or depth is wanted. The full-screen calls run BindTarget, SetBlend, SetParams
 * and DrawFullscreenTriangle in that order, with the program put in use before its parameters. An
 * empty target handle stands for the window, narrowed by the frame if one is set. BeginFrame makes
 * the context current and restarts the statistics.
 */
#include "platform/gfx/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "BuiltinShaders.h"
#include "RendererState.h"
#include "ScenePass.h"
#include "platform/base/Log.h"
#include "platform/gfx/Window.h"

namespace engine::gfx {

namespace {

bool Framed(const RendererState& state) { return state.frame.z > 0 && state.frame.w > 0; }

// A handle whose target is gone looks the same here as the empty handle: both yield the window's
// size, or the frame's when one is set.
glm::ivec2 SizeOf(const RendererState& state, const GpuRenderTarget* found) {
    if (found) return {found->desc.width, found->desc.height};
    return Framed(state) ? glm::ivec2(state.frame.z, state.frame.w) : state.defaultFramebufferSize();
}

}  // namespace

// Render targets are drawn from their own corner; the frame's offset applies to the window alone.
// A frame of (0, 60, 800, 480) gives a viewport 60 pixels up and returns 800x480. Depth, blending
// and culling are left to the caller.
glm::ivec2 BindTarget(RendererState& state, RenderTargetId target) {
    const GpuRenderTarget* found = state.resources.targets.Get(target);
    const glm::ivec2 size = SizeOf(state, found);
    const glm::ivec2 origin = !found && Framed(state) ? glm::ivec2(state.frame) : glm::ivec2(0);
    glBindFramebuffer(GL_FRAMEBUFFER, found ? found->framebuffer : 0);
    glViewport(origin.x, origin.y, size.x, size.y);
    // The baseline every pass assumes; foreign GL code may have changed it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return size;
}

void DrawFullscreenTriangle(RendererState& state) {
    glBindVertexArray(state.emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++state.stats.drawCalls;
    ++state.stats.triangles;
}

struct Renderer::Impl {
    explicit Impl(GLuint instanceBuffer) : state(instanceBuffer) {}
    // Also runs when Create gives up early: ui is then null and the vertex array name is 0, which
    // GL ignores. Otherwise ui goes first, while the shared GL objects still exist.
    ~Impl() {
        ui.reset();
        glDeleteVertexArrays(1, &state.emptyVertexArray);
        glDeleteBuffers(1,
                        &state.resources.instanceBuffer);  // vertex arrays let go of it as they are deleted
    }
    Window* window = nullptr;
    RendererState state;
    ScenePass scene;
    std::unique_ptr<UiBatch> ui;
    RenderTargetId viewImage;  // intermediate image for views with post-processing or depth

    bool BuildPrograms();
    RenderTargetId EnsureViewImage(glm::ivec2 size, TextureFormat format);
    void SetParams(ShaderProgram& program, const ShaderParams& params);
    void SetBlend(Blend blend);
};

bool Renderer::Impl::BuildPrograms() {
    state.meshProgram = ShaderProgram::Build("mesh", shaders::meshVertex, shaders::meshFragment);
    state.shadowProgram = ShaderProgram::Build("shadow", shaders::shadowVertex, shaders::shadowFragment);
    state.skyProgram = ShaderProgram::Build("sky", shaders::fullscreenVertex, shaders::skyFragment);
    state.blitProgram = ShaderProgram::Build("blit", shaders::fullscreenVertex, shaders::blitFragment);
    state.uiProgram = ShaderProgram::Build("ui", shaders::uiVertex, shaders::uiFragment);
    return state.meshProgram && state.shadowProgram && state.skyProgram && state.blitProgram &&
           state.uiProgram;
}

// Keeps a single image and replaces it when size or format differs, so views of different sizes in
// one frame recreate it each time. Its content lasts only until the next view that needs it. Depth
// is a texture so that a view can hand it on.
RenderTargetId Renderer::Impl::EnsureViewImage(glm::ivec2 size, TextureFormat format) {
    const GpuRenderTarget* existing = state.resources.targets.Get(viewImage);
    if (existing && existing->desc.width == size.x && existing->desc.height == size.y &&
        existing->desc.colour == format)
        return viewImage;
    state.resources.DestroyRenderTarget(viewImage);
    viewImage = state.resources.CreateRenderTarget(
        {size.x, size.y, format, DepthBuffer::Texture, TextureFilter::Linear});
    return viewImage;
}

void Renderer::Impl::SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over an opaque 1.0 gives 0.5 + 1.0 *
    // 0.5 = 1.0, where the colour factors would give 0.75 and leave the target partly see-through.
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE, GL_ONE);
}

// The program must already be in use, since the glUniform calls write to the current one. Names
// the program does not have are skipped and take no texture unit.
void Renderer::Impl::SetParams(ShaderProgram& program, const ShaderParams& params) {
    GLint unit = 0;
    for (const auto& [name, value] : params.values) {
        const GLint location = program.Uniform(name);
        if (location < 0) continue;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    glUniform1f(location, v);
                else if constexpr (std::is_same_v<T, int>)
                    glUniform1i(location, v);
                else if constexpr (std::is_same_v<T, glm::vec2>)
                    glUniform2fv(location, 1, glm::value_ptr(v));
                else if constexpr (std::is_same_v<T, glm::vec3>)
                    glUniform3fv(location, 1, glm::value_ptr(v));
                else if constexpr (std::is_same_v<T, glm::vec4>)
                    glUniform4fv(location, 1, glm::value_ptr(v));
                else if constexpr (std::is_same_v<T, glm::mat4>)
                    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(v));
                else {
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, state.resources.TextureName(v));
                    glUniform1i(location, unit++);
                }
            },
            value);
    }
    // Leaves unit 0 active, so that later bindings made without choosing a unit, as in the glyph
    // atlas, land there.
    glActiveTexture(GL_TEXTURE0);
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() {
    impl_->window->MakeCurrent();  // its GL objects live in its own window's context
}

// The context must be current before the first GL call. The window is kept by pointer and by
// reference, so it has to outlive the renderer, whose destructor uses it again. Returns null if a
// built-in program fails.
std::unique_ptr<Renderer> Renderer::Create(Window& window) {
    window.MakeCurrent();
    GLuint instanceBuffer = 0;
    glGenBuffers(1, &instanceBuffer);
    auto impl = std::make_unique<Impl>(instanceBuffer);
    if (!impl->BuildPrograms()) {
        LogError("renderer not started: a built-in shader failed on this device");
        return nullptr;
    }
    impl->window = &window;
    impl->state.defaultFramebufferSize = [&window] { return window.DrawableSize(); };
    glGenVertexArrays(1, &impl->state.emptyVertexArray);
    const uint8_t white[4] = {255, 255, 255, 255};
    impl->state.whiteTexture = impl->state.resources.CreateTexture({1, 1}, white);
    impl->ui = std::make_unique<UiBatch>(impl->state);
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

MeshId Renderer::CreateMesh(const MeshData& data) { return impl_->state.resources.CreateMesh(data); }
void Renderer::DestroyMesh(MeshId mesh) { impl_->state.resources.DestroyMesh(mesh); }

TextureId Renderer::CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) {
    return impl_->state.resources.CreateTexture(desc, pixels);
}

TextureId Renderer::CreateTexture(const Image& image, TextureFilter filter, TextureWrap wrap) {
    return CreateTexture({image.width, image.height, TextureFormat::RGBA8, filter, wrap}, image.rgba);
}

bool Renderer::UpdateTexture(TextureId texture, std::span<const uint8_t> pixels) {
    return impl_->state.resources.UpdateTexture(texture, pixels);
}

void Renderer::DestroyTexture(TextureId texture) { impl_->state.resources.DestroyTexture(texture); }

std::optional<TextureDesc> Renderer::GetTextureDesc(TextureId texture) const {
    const GpuTexture* found = impl_->state.resources.textures.Get(texture);
    return found ? std::optional(found->desc) : std::nullopt;
}

uint32_t Renderer::NativeTextureHandle(TextureId texture) const {
    return impl_->state.resources.TextureName(texture);
}

MaterialId Renderer::CreateMaterial(const MaterialDesc& desc) {
    return impl_->state.resources.materials.Add(desc);
}

// Items refer to materials by handle, so the change shows in every item using this one from the
// next RenderView on. A handle that is gone is ignored.
void Renderer::UpdateMaterial(MaterialId material, const MaterialDesc& desc) {
    if (MaterialDesc* found = impl_->state.resources.materials.Get(material)) *found = desc;
}

void Renderer::DestroyMaterial(MaterialId material) { impl_->state.resources.materials.Remove(material); }

RenderTargetId Renderer::CreateRenderTarget(const RenderTargetDesc& desc) {
    // A description without colour passes this check, as an empty optional equals no format; that
    // leaves room for depth-only targets.
    if (desc.colour == TextureFormat::R8 || desc.colour == TextureFormat::Depth24) {
        LogError("render target colour must be RGBA8, RGBA16F or R16F");
        return {};
    }
    return impl_->state.resources.CreateRenderTarget(desc);
}

void Renderer::DestroyRenderTarget(RenderTargetId target) {
    impl_->state.resources.DestroyRenderTarget(target);
}

TextureId Renderer::ColourTexture(RenderTargetId target) const {
    const GpuRenderTarget* found = impl_->state.resources.targets.Get(target);
    return found ? found->colour : TextureId{};
}

TextureId Renderer::DepthTexture(RenderTargetId target) const {
    const GpuRenderTarget* found = impl_->state.resources.targets.Get(target);
    return found ? found->depth : TextureId{};
}

glm::ivec2 Renderer::TargetSize(RenderTargetId target) const {
    return SizeOf(impl_->state, impl_->state.resources.targets.Get(target));
}

// Stays in force until set again; BeginFrame does not reset it. LandscapeFrame makes such a
// rectangle: an 800x600 window gives a height of 800 / (5/3) = 480 and a y of (600 - 480) / 2 =
// 60.
void Renderer::SetFrame(glm::ivec4 frame) { impl_->state.frame = frame; }

ShaderId Renderer::CreateFullscreenShader(std::string_view fragmentSource) {
    std::shared_ptr<ShaderProgram> program =
        ShaderProgram::Build("full-screen", shaders::fullscreenVertex, fragmentSource);
    return program ? impl_->state.resources.shaders.Add({std::move(program)}) : ShaderId{};
}

void Renderer::DestroyShader(ShaderId shader) { impl_->state.resources.shaders.Remove(shader); }

void Renderer::BeginFrame() {
    impl_->window->MakeCurrent();
    impl_->state.stats = {};
}
void Renderer::SetEnvironment(const Environment& environment) { impl_->state.environment = environment; }
const Environment& Renderer::environment() const { return impl_->state.environment; }
UiBatch& Renderer::ui() { return *impl_->ui; }
const FrameStats& Renderer::stats() const { return impl_->state.stats; }

void Renderer::RenderView(const View& view, std::span<const DrawItem> items) {
    const glm::ivec2 size = TargetSize(view.target);
    if (size.x <= 0 || size.y <= 0) return;  // a minimised window
    Camera camera = view.camera;
    // Zero or less asks for the target's own shape: 800x480 gives 1.67. Only the local copy of the
    // camera changes.
    if (camera.aspect <= 0.0f) camera.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    if (!view.postProcess && !view.depthTexture) {
        impl_->scene.Render(impl_->state, camera, view.target, items);
        return;
    }
    const RenderTargetId image = impl_->EnsureViewImage(size, view.imageFormat);
    if (!image) return;
    impl_->scene.Render(impl_->state, camera, image, items);
    // The callback is told the view's target and must fill it itself, as nothing is copied after
    // it. Depth is handed over only when the view asked for it.
    const PostProcessContext context{ColourTexture(image),
                                     view.depthTexture ? DepthTexture(image) : TextureId{}, view.target,
                                     camera, size};
    if (view.postProcess)
        view.postProcess(*this, context);
    else
        Blit(context.source, view.target);
}

void Renderer::DrawFullscreen(ShaderId shader, const ShaderParams& params, RenderTargetId target,
                              Blend blend) {
    GpuShader* found = impl_->state.resources.shaders.Get(shader);
    if (!found) return;
    BindTarget(impl_->state, target);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    impl_->SetBlend(blend);
    found->program->Use();
    impl_->SetParams(*found->program, params);
    DrawFullscreenTriangle(impl_->state);
}

// Runs like DrawFullscreen with the built-in program. The source must not be the target's own
// colour texture, as GL leaves reading and writing one image at once undefined.
void Renderer::Blit(TextureId source, RenderTargetId target, Blend blend) {
    RendererState& state = impl_->state;
    BindTarget(state, target);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    impl_->SetBlend(blend);
    state.blitProgram->Use();
    impl_->SetParams(*state.blitProgram, ShaderParams{}.Set("uSource", source));
    DrawFullscreenTriangle(state);
}

// Reaches past the frame: glClear ignores the viewport and BindTarget has switched the scissor
// test off, so bars around the frame take the colour too. It does obey the depth mask, which the
// full-screen passes leave off.
void Renderer::Clear(RenderTargetId target, glm::vec4 colour) {
    BindTarget(impl_->state, target);
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::IssueRenderEvent(RenderEventFunc callback, int32_t eventId) {
    if (!callback) {
        LogError("render event without a callback ignored");
        return;
    }
    // Index buffer bindings belong to the bound vertex array, so foreign code that binds one could
    // alter a mesh if its array were still bound.
    glBindVertexArray(0);
    glUseProgram(0);
    callback(eventId);
}

std::optional<Image> Renderer::ReadPixels(RenderTargetId target) {
    const GpuRenderTarget* found = impl_->state.resources.targets.Get(target);
    // An empty handle means the window and is allowed. A handle that is gone must be caught here,
    // since BindTarget would quietly select the window instead.
    if (target && (!found || !found->desc.colour)) {
        LogError("read-back needs a render target with colour");
        return std::nullopt;
    }
    const glm::ivec2 size = BindTarget(impl_->state, target);
    // GL ES reads float targets as floats, not bytes. R16F comes back with green and blue 0 and
    // alpha 1, so its image is opaque and red.
    const bool floating = found && (*found->desc.colour == TextureFormat::RGBA16F ||
                                    *found->desc.colour == TextureFormat::R16F);
    Image image(size.x, size.y);
    std::vector<float> values(floating ? image.rgba.size() : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (floating)
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, values.data());
    else
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    Image flipped(size.x, size.y);
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    // GL delivers the bottom row first: with 480 rows, output row 0 takes row 479.
    for (int row = 0; row < size.y; ++row) {
        const size_t from = static_cast<size_t>(size.y - 1 - row) * rowBytes,
                     to = static_cast<size_t>(row) * rowBytes;
        // Float values are cut to 0..1 and rounded: 0.5 becomes 127.5 + 0.5 = 128, and 2.0 becomes
        // 255.
        for (size_t i = 0; i < rowBytes; ++i)
            flipped.rgba[to + i] =
                floating ? static_cast<uint8_t>(glm::clamp(values[from + i], 0.0f, 1.0f) * 255.0f + 0.5f)
                         : image.rgba[from + i];
    }
    return flipped;
}

bool Renderer::WriteScreenshot(const std::string& pngPath, RenderTargetId target) {
    const std::optional<Image> image = ReadPixels(target);
    return image && WritePng(pngPath, *image);
}

}  // namespace engine::gfx
