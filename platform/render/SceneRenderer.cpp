/*
 * Turns a scene into renderer calls: world canvases into textures, then meshes through the main
 * camera, then screen canvases on top. DrawWorld gathers the draw items, and on the way creates
 * and caches the meshes, materials and render textures they need, which live until the destructor.
 * The frame counter it advances keeps a world canvas shared by several meshes from being drawn
 * twice.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShapeMeshes.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRegistry.h"

namespace engine {
namespace {

gfx::Camera ViewCamera(const Camera& camera) {
    gfx::Camera view;
    view.position = camera.transform().position();
    view.rotation = camera.transform().rotation();
    view.verticalFovDegrees = camera.fieldOfView;
    view.nearPlane = camera.nearClipPlane;
    view.farPlane = camera.farClipPlane;
    return view;
}

// Scales the canvas down, never up, to the size limit: 2560 x 1440 becomes 1280 x 720, while 800 x
// 600 stays. The lower bounds of 1 avoid a division by zero and an empty target: 5000 x 1 would
// otherwise round to a height of 0.
glm::ivec2 WorldCanvasTargetSize(const Canvas& canvas) {
    const glm::vec2 pixels = glm::max(canvas.PixelSize(), glm::vec2(1.0f));
    const float scale = std::min(1.0f, SceneRenderer::kMaxWorldCanvasPixels / std::max(pixels.x, pixels.y));
    return glm::max(glm::ivec2(pixels * scale + 0.5f), glm::ivec2(1));
}

}  // namespace

// The canvas renderer takes a reference to the font, so font_ must stay declared before
// canvasRenderer_; members are initialised in declaration order.
SceneRenderer::SceneRenderer(gfx::Renderer& renderer, const std::string& packagedDataDir)
    : renderer_(renderer),
      sprites_(renderer, packagedDataDir),
      font_(gfx::Font::OpenDefault(packagedDataDir)),
      canvasRenderer_(sprites_, *font_) {}

// The renderer must outlive this object, since the cached resources are handed back to it here.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, mesh] : shapes_) renderer_.DestroyMesh(mesh);
    for (auto& [key, material] : materials_) renderer_.DestroyMaterial(material);
    for (auto& [name, target] : worldCanvases_) renderer_.DestroyRenderTarget(target);
}

void SceneRenderer::DrawFrame(const Scene& scene, double timeSeconds) {
    DrawWorld(scene, timeSeconds);
    DrawScreenCanvases(scene, timeSeconds);
}

void SceneRenderer::DrawWorld(const Scene& scene, double timeSeconds) {
    // Counts from 1, because a canvas not seen before has 0 as its last drawn frame and must not
    // look already drawn.
    ++frame_;
    const Light* light = scene.FindObjectOfType<Light>();
    renderer_.SetEnvironment(EnvironmentOf(scene, light));
    items_.clear();
    CollectItems(scene, timeSeconds);  // draws the world canvases on the way, before the view needs them
    const Camera* camera = Camera::main(scene);
    if (!camera) {
        // Without a camera the collected items go undrawn and the frame shows the horizon colour
        // of the environment set above.
        renderer_.Clear({}, glm::vec4(renderer_.environment().sky.horizon, 1.0f));
        return;
    }
    renderer_.RenderView({.camera = ViewCamera(*camera),
                          .target = {},
                          .depthTexture = camera->depthTexture,
                          .postProcess = camera->onRenderImage},
                         items_);
}

void SceneRenderer::DrawScreenCanvases(const Scene& scene, double timeSeconds) {
    std::vector<Canvas*> screens;
    for (Canvas* canvas : UiRegistry::Of(scene).canvases())
        if (canvas->mode == Canvas::Mode::Screen && canvas->isActiveAndEnabled()) screens.push_back(canvas);
    // The stable sort keeps canvases of equal sorting order in the registry's order, so they don't
    // swap places between frames.
    std::stable_sort(screens.begin(), screens.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : screens) DrawCanvas(*canvas, {}, timeSeconds);
}

void SceneRenderer::DrawLetterboxBars(glm::ivec2 window, glm::ivec4 frame, const std::string& hint) {
    constexpr glm::vec4 kBar{0.07f, 0.07f, 0.09f, 1.0f};
    constexpr glm::vec4 kHint{0.85f, 0.85f, 0.88f, 1.0f};
    gfx::UiBatch& batch = renderer_.ui();
    batch.Begin({{}, glm::vec2(window)});
    // Batch rectangles run top-down; the frame's y runs bottom-up.
    const float frameTop = static_cast<float>(window.y - frame.y - frame.w);
    const float frameBottom = static_cast<float>(window.y - frame.y);
    const gfx::Rect bars[] = {{0, 0, static_cast<float>(window.x), frameTop},
                              {0, frameBottom, static_cast<float>(window.x), window.y - frameBottom}};
    for (const gfx::Rect& bar : bars) {
        if (bar.height <= 0.0f) continue;
        batch.DrawRect(bar, kBar);
        // Bounded by both height and width, so the hint suits narrow bars too: a bar of 1200 x 300
        // gives min(90, 100) = 90.
        const float size = std::min(bar.height * 0.3f, bar.width / 12.0f);
        batch.DrawText(*font_, hint, bar,
                       {.size = size, .hAlign = gfx::HAlign::Centre, .vAlign = gfx::VAlign::Middle}, kHint);
    }
    batch.End();
}

void SceneRenderer::DrawCanvas(const Canvas& canvas, gfx::RenderTargetId target, double timeSeconds) {
    gfx::UiBatch& batch = renderer_.ui();
    gfx::CanvasTarget where{target, canvas.CanvasRect().size(), static_cast<bool>(target), {0, 0, 0, 1}};
    batch.Begin(where);
    canvasRenderer_.Draw(batch, canvas, timeSeconds);
    batch.End();
}

void SceneRenderer::CollectItems(const Scene& scene, double timeSeconds) {
    for (const MeshRenderer* mesh : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!mesh->isActiveAndEnabled()) continue;
        gfx::TextureId texture;
        // A canvas name takes precedence over the material's own texture, even when no such canvas
        // is found; the mesh then has no texture.
        if (!mesh->canvasTexture.empty())
            texture = WorldCanvasTexture(scene, mesh->canvasTexture, timeSeconds);
        else if (!mesh->material.texture.empty())
            texture = sprites_.SurfaceTexture(mesh->material.texture);
        const gfx::MeshId shape = ShapeMesh(*mesh);
        if (!shape) continue;
        items_.push_back(
            {shape, MaterialFor(mesh->material, texture), mesh->transform().LocalToWorldMatrix()});
    }
}

gfx::MeshId SceneRenderer::ShapeMesh(const MeshRenderer& mesh) {
    const int key = static_cast<int>(mesh.shape);
    auto it = shapes_.find(key);
    if (it == shapes_.end()) it = shapes_.emplace(key, renderer_.CreateMesh(ShapeMeshData(mesh.shape))).first;
    return it->second;
}

gfx::MaterialId SceneRenderer::MaterialFor(const Material& m, gfx::TextureId texture) {
    // Index and generation both count, so a handle that reuses an index gets a material of its
    // own. Index 3, generation 2 packs to 0x300000002.
    const uint64_t textureKey = (static_cast<uint64_t>(texture.index) << 32) | texture.generation;
    // Whatever the description below depends on must be part of this key; otherwise materials that
    // differ only in that value would share the first one created.
    const MaterialKey key{m.color.r,   m.color.g, m.color.b,  m.color.a,      textureKey,   m.uvScale.x,
                          m.uvScale.y, m.lit,     m.specular, m.castsShadows, m.transparent};
    auto it = materials_.find(key);
    if (it != materials_.end()) return it->second;
    gfx::MaterialDesc desc;
    desc.colour = m.color;
    desc.texture = texture;
    desc.uvScale = m.uvScale;
    desc.shading = m.lit ? gfx::Shading::Lit : gfx::Shading::Unlit;
    desc.specular = m.specular;
    // A transparent material casts no shadow, whatever its own flag says.
    desc.castsShadows = m.castsShadows && !m.transparent;
    desc.receivesShadows = m.lit;
    desc.transparent = m.transparent;
    return materials_.emplace(key, renderer_.CreateMaterial(desc)).first->second;
}

gfx::TextureId SceneRenderer::WorldCanvasTexture(const Scene& scene, const std::string& name,
                                                 double timeSeconds) {
    const GameObject* object = scene.Find(name);
    const Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
    if (!canvas || canvas->mode != Canvas::Mode::World) return {};
    // A reference into the map: the first request adds a null id, and the assignment below updates
    // the stored entry. The target is made anew whenever the canvas's pixel size changes.
    gfx::RenderTargetId& target = worldCanvases_[name];
    const glm::ivec2 size = WorldCanvasTargetSize(*canvas);
    if (!target || renderer_.TargetSize(target) != size) {
        renderer_.DestroyRenderTarget(target);
        target =
            renderer_.CreateRenderTarget({size.x, size.y, gfx::TextureFormat::RGBA8, gfx::DepthBuffer::None});
    }
    // Drawn once a frame, however many meshes show it.
    if (std::exchange(worldCanvasDrawnFrame_[name], frame_) != frame_)
        DrawCanvas(*canvas, target, timeSeconds);
    return renderer_.ColourTexture(target);
}

gfx::RenderTargetId SceneRenderer::WorldCanvasTarget(const std::string& canvasName) const {
    // Looks up without inserting, so asking for an unknown canvas leaves the cache alone. Don't
    // hold on to the id: a resize destroys that target.
    auto it = worldCanvases_.find(canvasName);
    return it == worldCanvases_.end() ? gfx::RenderTargetId{} : it->second;
}

gfx::Environment SceneRenderer::EnvironmentOf(const Scene& scene, const Light* light) const {
    gfx::Environment env;
    // The lamp is filled in before the light is checked, so it works without a sun. With no active
    // light, the sun, ambient, sky and fog keep the defaults of gfx::Environment.
    if (const Lamp* lamp = scene.FindObjectOfType<Lamp>(); lamp && lamp->isActiveAndEnabled()) {
        env.lamp.position = lamp->transform().position();
        env.lamp.colour = lamp->color * lamp->intensity;
        env.lamp.range = lamp->range;
    }
    if (!light || !light->isActiveAndEnabled()) return env;
    env.sun.direction = light->transform().forward();
    env.sun.colour = light->color * light->intensity;
    env.sun.castsShadows = light->shadows;
    env.ambientSky = light->ambientSky;
    env.ambientGround = light->ambientGround;
    env.sky.zenith = light->skyZenith;
    env.sky.horizon = light->skyHorizon;
    // Fog takes the horizon's colour, so that distant shapes blend into the sky behind them.
    env.fog.colour = light->skyHorizon;
    return env;
}

}  // namespace engine
