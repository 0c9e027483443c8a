#pragma once
// Draws a scene through the GLES renderer, once per frame:
//   1. every world canvas that a MeshRenderer names in canvasTexture, into its own render texture;
//   2. every active MeshRenderer from the main camera, lit by the scene's Light (sun, ambient, sky);
//      shapes are shared unit meshes and materials are shared by value, so objects with one shape and
//      one material become one instanced draw;
//   3. every active screen canvas, by sorting order, over the view.
// Call between Renderer::BeginFrame() and Window::SwapBuffers(), on the rendering thread.
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gfx/Renderer.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

class Canvas;
class Light;
class MeshRenderer;
class Scene;
struct Material;

class SceneRenderer {
public:
    SceneRenderer(gfx::Renderer& renderer, const std::string& packagedDataDir);
    ~SceneRenderer();

    void DrawFrame(const Scene& scene, double timeSeconds);
    // The world-canvas pass and the view without the screen canvases, and the screen canvases alone:
    // the two parts of DrawFrame, apart for measuring.
    void DrawWorld(const Scene& scene, double timeSeconds);
    void DrawScreenCanvases(const Scene& scene, double timeSeconds);

    // The bars of a letterboxed window around `frame` (the renderer's frame must be the whole window),
    // each with `hint` across its middle.
    void DrawLetterboxBars(glm::ivec2 window, glm::ivec4 frame, const std::string& hint);

    CanvasRenderer& canvases() { return canvasRenderer_; }
    // The render texture a world canvas was last drawn into; null before its first frame.
    gfx::RenderTargetId WorldCanvasTarget(const std::string& canvasName) const;
    // Largest side of a world canvas's render texture in pixels; its canvas units stretch over it.
    static constexpr int kMaxWorldCanvasPixels = 1280;

private:
    using MaterialKey =
        std::tuple<float, float, float, float, uint64_t, float, float, bool, float, bool, bool>;

    void CollectItems(const Scene& scene, double timeSeconds);
    gfx::MeshId ShapeMesh(const MeshRenderer& renderer);
    gfx::MaterialId MaterialFor(const Material& material, gfx::TextureId texture);
    gfx::TextureId WorldCanvasTexture(const Scene& scene, const std::string& canvasName, double timeSeconds);
    void DrawCanvas(const Canvas& canvas, gfx::RenderTargetId target, double timeSeconds);
    gfx::Environment EnvironmentOf(const Scene& scene, const Light* light) const;

    gfx::Renderer& renderer_;
    SpriteLibrary sprites_;
    std::unique_ptr<gfx::Font> font_;
    CanvasRenderer canvasRenderer_;
    std::map<int, gfx::MeshId> shapes_;
    std::map<MaterialKey, gfx::MaterialId> materials_;
    std::map<std::string, gfx::RenderTargetId> worldCanvases_;
    std::map<std::string, uint64_t> worldCanvasDrawnFrame_;
    std::vector<gfx::DrawItem> items_;
    uint64_t frame_ = 0;
};

}  // namespace engine
