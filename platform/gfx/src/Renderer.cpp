#include "platform/gfx/Renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "BuiltinShaders.h"
#include "RendererState.h"
#include "ScenePass.h"
#include "platform/base/Log.h"
#include "platform/gfx/Window.h"

namespace engine::gfx {

glm::ivec2 bindTarget(RendererState& state, RenderTargetId target) {
  const GpuRenderTarget* found = state.resources.targets.get(target);
  const glm::ivec2 size = found ? glm::ivec2(found->desc.width, found->desc.height) : state.defaultFramebufferSize();
  glBindFramebuffer(GL_FRAMEBUFFER, found ? found->framebuffer : 0);
  glViewport(0, 0, size.x, size.y);
  // The baseline every pass assumes; foreign GL code may have changed it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  return size;
}

void drawFullscreenTriangle(RendererState& state) {
  glBindVertexArray(state.emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++state.stats.drawCalls;
  ++state.stats.triangles;
}

struct Renderer::Impl {
  explicit Impl(GLuint instanceBuffer) : state(instanceBuffer) {}
  ~Impl() {
    ui.reset();
    glDeleteVertexArrays(1, &state.emptyVertexArray);
    glDeleteBuffers(1, &state.resources.instanceBuffer);  // vertex arrays let go of it as they are deleted
  }
  RendererState state;
  ScenePass scene;
  std::unique_ptr<UiBatch> ui;
  RenderTargetId viewImage;  // intermediate image for views with post-processing or depth

  bool buildPrograms();
  RenderTargetId ensureViewImage(glm::ivec2 size, TextureFormat format);
  void setParams(ShaderProgram& program, const ShaderParams& params);
  void setBlend(Blend blend);
};

bool Renderer::Impl::buildPrograms() {
  state.meshProgram = ShaderProgram::build("mesh", shaders::meshVertex, shaders::meshFragment);
  state.shadowProgram = ShaderProgram::build("shadow", shaders::shadowVertex, shaders::shadowFragment);
  state.skyProgram = ShaderProgram::build("sky", shaders::fullscreenVertex, shaders::skyFragment);
  state.blitProgram = ShaderProgram::build("blit", shaders::fullscreenVertex, shaders::blitFragment);
  state.uiProgram = ShaderProgram::build("ui", shaders::uiVertex, shaders::uiFragment);
  return state.meshProgram && state.shadowProgram && state.skyProgram && state.blitProgram && state.uiProgram;
}

RenderTargetId Renderer::Impl::ensureViewImage(glm::ivec2 size, TextureFormat format) {
  const GpuRenderTarget* existing = state.resources.targets.get(viewImage);
  if (existing && existing->desc.width == size.x && existing->desc.height == size.y && existing->desc.colour == format)
    return viewImage;
  state.resources.destroyRenderTarget(viewImage);
  viewImage = state.resources.createRenderTarget({size.x, size.y, format, DepthBuffer::Texture, TextureFilter::Linear});
  return viewImage;
}

void Renderer::Impl::setBlend(Blend blend) {
  if (blend == Blend::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (blend == Blend::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else glBlendFunc(GL_ONE, GL_ONE);
}

void Renderer::Impl::setParams(ShaderProgram& program, const ShaderParams& params) {
  GLint unit = 0;
  for (const auto& [name, value] : params.values) {
    const GLint location = program.uniform(name);
    if (location < 0) continue;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, float>) glUniform1f(location, v);
          else if constexpr (std::is_same_v<T, int>) glUniform1i(location, v);
          else if constexpr (std::is_same_v<T, glm::vec2>) glUniform2fv(location, 1, glm::value_ptr(v));
          else if constexpr (std::is_same_v<T, glm::vec3>) glUniform3fv(location, 1, glm::value_ptr(v));
          else if constexpr (std::is_same_v<T, glm::vec4>) glUniform4fv(location, 1, glm::value_ptr(v));
          else if constexpr (std::is_same_v<T, glm::mat4>) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(v));
          else {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, state.resources.textureName(v));
            glUniform1i(location, unit++);
          }
        },
        value);
  }
  glActiveTexture(GL_TEXTURE0);
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(Window& window) {
  GLuint instanceBuffer = 0;
  glGenBuffers(1, &instanceBuffer);
  auto impl = std::make_unique<Impl>(instanceBuffer);
  if (!impl->buildPrograms()) {
    LogError("renderer not started: a built-in shader failed on this device");
    return nullptr;
  }
  impl->state.defaultFramebufferSize = [&window] { return window.drawableSize(); };
  glGenVertexArrays(1, &impl->state.emptyVertexArray);
  const uint8_t white[4] = {255, 255, 255, 255};
  impl->state.whiteTexture = impl->state.resources.createTexture({1, 1}, white);
  impl->ui = std::make_unique<UiBatch>(impl->state);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

MeshId Renderer::createMesh(const MeshData& data) { return impl_->state.resources.createMesh(data); }
void Renderer::destroyMesh(MeshId mesh) { impl_->state.resources.destroyMesh(mesh); }

TextureId Renderer::createTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) {
  return impl_->state.resources.createTexture(desc, pixels);
}

TextureId Renderer::createTexture(const Image& image, TextureFilter filter, TextureWrap wrap) {
  return createTexture({image.width, image.height, TextureFormat::RGBA8, filter, wrap}, image.rgba);
}

bool Renderer::updateTexture(TextureId texture, std::span<const uint8_t> pixels) {
  return impl_->state.resources.updateTexture(texture, pixels);
}

void Renderer::destroyTexture(TextureId texture) { impl_->state.resources.destroyTexture(texture); }

std::optional<TextureDesc> Renderer::textureDesc(TextureId texture) const {
  const GpuTexture* found = impl_->state.resources.textures.get(texture);
  return found ? std::optional(found->desc) : std::nullopt;
}

uint32_t Renderer::nativeTextureHandle(TextureId texture) const { return impl_->state.resources.textureName(texture); }

MaterialId Renderer::createMaterial(const MaterialDesc& desc) { return impl_->state.resources.materials.add(desc); }

void Renderer::updateMaterial(MaterialId material, const MaterialDesc& desc) {
  if (MaterialDesc* found = impl_->state.resources.materials.get(material)) *found = desc;
}

void Renderer::destroyMaterial(MaterialId material) { impl_->state.resources.materials.remove(material); }

RenderTargetId Renderer::createRenderTarget(const RenderTargetDesc& desc) {
  if (desc.colour == TextureFormat::R8 || desc.colour == TextureFormat::Depth24) {
    LogError("render target colour must be RGBA8, RGBA16F or R16F");
    return {};
  }
  return impl_->state.resources.createRenderTarget(desc);
}

void Renderer::destroyRenderTarget(RenderTargetId target) { impl_->state.resources.destroyRenderTarget(target); }

TextureId Renderer::colourTexture(RenderTargetId target) const {
  const GpuRenderTarget* found = impl_->state.resources.targets.get(target);
  return found ? found->colour : TextureId{};
}

TextureId Renderer::depthTexture(RenderTargetId target) const {
  const GpuRenderTarget* found = impl_->state.resources.targets.get(target);
  return found ? found->depth : TextureId{};
}

glm::ivec2 Renderer::targetSize(RenderTargetId target) const {
  const GpuRenderTarget* found = impl_->state.resources.targets.get(target);
  return found ? glm::ivec2(found->desc.width, found->desc.height) : impl_->state.defaultFramebufferSize();
}

ShaderId Renderer::createFullscreenShader(std::string_view fragmentSource) {
  std::shared_ptr<ShaderProgram> program = ShaderProgram::build("full-screen", shaders::fullscreenVertex, fragmentSource);
  return program ? impl_->state.resources.shaders.add({std::move(program)}) : ShaderId{};
}

void Renderer::destroyShader(ShaderId shader) { impl_->state.resources.shaders.remove(shader); }

void Renderer::beginFrame() { impl_->state.stats = {}; }
void Renderer::setEnvironment(const Environment& environment) { impl_->state.environment = environment; }
const Environment& Renderer::environment() const { return impl_->state.environment; }
UiBatch& Renderer::ui() { return *impl_->ui; }
const FrameStats& Renderer::stats() const { return impl_->state.stats; }

void Renderer::renderView(const View& view, std::span<const DrawItem> items) {
  const glm::ivec2 size = targetSize(view.target);
  if (size.x <= 0 || size.y <= 0) return;  // a minimised window
  Camera camera = view.camera;
  if (camera.aspect <= 0.0f) camera.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  if (!view.postProcess && !view.depthTexture) {
    impl_->scene.render(impl_->state, camera, view.target, items);
    return;
  }
  const RenderTargetId image = impl_->ensureViewImage(size, view.imageFormat);
  if (!image) return;
  impl_->scene.render(impl_->state, camera, image, items);
  const PostProcessContext context{colourTexture(image), view.depthTexture ? depthTexture(image) : TextureId{},
                                   view.target, camera, size};
  if (view.postProcess) view.postProcess(*this, context);
  else blit(context.source, view.target);
}

void Renderer::drawFullscreen(ShaderId shader, const ShaderParams& params, RenderTargetId target, Blend blend) {
  GpuShader* found = impl_->state.resources.shaders.get(shader);
  if (!found) return;
  bindTarget(impl_->state, target);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  impl_->setBlend(blend);
  found->program->use();
  impl_->setParams(*found->program, params);
  drawFullscreenTriangle(impl_->state);
}

void Renderer::blit(TextureId source, RenderTargetId target, Blend blend) {
  RendererState& state = impl_->state;
  bindTarget(state, target);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  impl_->setBlend(blend);
  state.blitProgram->use();
  impl_->setParams(*state.blitProgram, ShaderParams{}.set("uSource", source));
  drawFullscreenTriangle(state);
}

void Renderer::clear(RenderTargetId target, glm::vec4 colour) {
  bindTarget(impl_->state, target);
  glDepthMask(GL_TRUE);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::issueRenderEvent(RenderEventFunc callback, int32_t eventId) {
  if (!callback) {
    LogError("render event without a callback ignored");
    return;
  }
  glBindVertexArray(0);
  glUseProgram(0);
  callback(eventId);
}

std::optional<Image> Renderer::readPixels(RenderTargetId target) {
  const GpuRenderTarget* found = impl_->state.resources.targets.get(target);
  if (target && (!found || !found->desc.colour)) {
    LogError("read-back needs a render target with colour");
    return std::nullopt;
  }
  const glm::ivec2 size = bindTarget(impl_->state, target);
  const bool floating = found && (*found->desc.colour == TextureFormat::RGBA16F || *found->desc.colour == TextureFormat::R16F);
  Image image(size.x, size.y);
  std::vector<float> values(floating ? image.rgba.size() : 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (floating) glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, values.data());
  else glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  Image flipped(size.x, size.y);
  const size_t rowBytes = static_cast<size_t>(size.x) * 4;
  for (int row = 0; row < size.y; ++row) {
    const size_t from = static_cast<size_t>(size.y - 1 - row) * rowBytes, to = static_cast<size_t>(row) * rowBytes;
    for (size_t i = 0; i < rowBytes; ++i)
      flipped.rgba[to + i] = floating ? static_cast<uint8_t>(glm::clamp(values[from + i], 0.0f, 1.0f) * 255.0f + 0.5f)
                                      : image.rgba[from + i];
  }
  return flipped;
}

bool Renderer::writeScreenshot(const std::string& pngPath, RenderTargetId target) {
  const std::optional<Image> image = readPixels(target);
  return image && writePng(pngPath, *image);
}

}  // namespace engine::gfx
