#pragma once
// Plain descriptions the renderer consumes: textures, render targets, materials, the lighting
// environment, draw items, views and frame statistics. No GL or SDL types.
#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gfx/Camera.h"
#include "platform/gfx/Handles.h"

namespace engine::gfx {

class Renderer;

// Pixel data for uploads: RGBA8 4 bytes, R8 1 byte, RGBA16F 4 floats, R16F 1 float per pixel.
enum class TextureFormat { RGBA8, R8, RGBA16F, R16F, Depth24 };
enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

struct TextureDesc {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

enum class DepthBuffer { None, Renderbuffer, Texture };  // Texture: sampleable as DepthTexture()

struct RenderTargetDesc {
    int width = 0;
    int height = 0;
    std::optional<TextureFormat> colour =
        TextureFormat::RGBA8;  // RGBA8, RGBA16F or R16F; nullopt: depth only
    DepthBuffer depth = DepthBuffer::Renderbuffer;
    TextureFilter filter = TextureFilter::Linear;
};

enum class Shading { Lit, Unlit };

struct MaterialDesc {
    glm::vec4 colour{1.0f};  // times the texture and the vertex colour
    TextureId texture{};     // null: plain colour; may be a render target's colour texture
    glm::vec2 uvScale{1.0f};
    Shading shading = Shading::Lit;
    float specular = 0.0f;  // strength of a soft sun highlight, 0..1
    bool castsShadows = true;
    bool receivesShadows = true;
    bool transparent = false;  // alpha-blended after the opaque pass, back to front, no depth writes
    bool doubleSided = false;
};

struct Sun {
    glm::vec3 direction{0.4f, -1.0f, 0.6f};  // the way the light travels, world space (need not be unit)
    glm::vec3 colour{1.0f, 0.95f, 0.85f};    // intensity folded in
    bool castsShadows = true;
    float shadowDistance = 12.0f;  // metres around the camera's view that cast and receive shadows
    int shadowMapSize = 1024;
};

struct Sky {
    bool drawn = true;  // false: clear to the horizon colour, draw nothing else
    glm::vec3 zenith{0.32f, 0.55f, 0.90f};
    glm::vec3 horizon{0.75f, 0.85f, 0.95f};
    glm::vec3 ground{0.45f, 0.45f, 0.42f};
    float sunDiscSize = 0.9995f;  // cosine of the disc's angular radius; 1 hides the disc
};

struct Fog {
    bool enabled = false;
    glm::vec3 colour{0.75f, 0.85f, 0.95f};
    float start = 20.0f;  // metres from the camera where fog begins, full at end
    float end = 120.0f;
};

// One soft room light without shadows (a ceiling lamp): falls off smoothly to nothing at `range`, and
// wraps a little around surfaces so a room is filled evenly. Black colour: off.
struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 colour{0.0f};  // intensity folded in
    float range = 6.0f;      // metres
};

struct Environment {
    Sun sun;
    PointLight lamp;
    glm::vec3 ambientSky{0.42f, 0.45f, 0.52f};     // ambient light on surfaces facing up
    glm::vec3 ambientGround{0.28f, 0.26f, 0.24f};  // ... and facing down; blended by the normal
    Sky sky;
    Fog fog;
};

struct DrawItem {
    MeshId mesh{};
    MaterialId material{};
    glm::mat4 world{1.0f};  // object-to-world
};

// What a view's image post-process step receives. It must fill `target` (for example with
// Renderer::DrawFullscreen or Blit); nothing else copies `source` there.
struct PostProcessContext {
    TextureId source{};       // the camera's rendered image
    TextureId depth{};        // the scene depth (0..1, non-linear), null unless View::depthTexture
    RenderTargetId target{};  // where the final image goes; null = the default framebuffer
    Camera camera;            // with its aspect filled in
    glm::ivec2 size{0};       // pixels of source, depth and target
};
using PostProcess = std::function<void(Renderer&, const PostProcessContext&)>;

struct View {
    Camera camera;
    RenderTargetId target{};    // null: the window's default framebuffer
    bool depthTexture = false;  // keep the scene depth as a texture for the post-process step
    PostProcess postProcess{};  // the camera's image post-process step; empty: none
    TextureFormat imageFormat = TextureFormat::RGBA8;  // of the intermediate image when one is needed
};

// Uniform values for full-screen shaders, by uniform name. Textures bind to units in order.
using ShaderValue = std::variant<float, int, glm::vec2, glm::vec3, glm::vec4, glm::mat4, TextureId>;
struct ShaderParams {
    std::vector<std::pair<std::string, ShaderValue>> values;
    ShaderParams& Set(std::string name, ShaderValue value) {
        values.emplace_back(std::move(name), value);
        return *this;
    }
};

enum class Blend { Opaque, Alpha, Additive };

// A native library's render event, called on the rendering thread with its event number.
using RenderEventFunc = void (*)(int32_t eventId);

struct FrameStats {
    int drawCalls = 0;       // every draw command issued since BeginFrame()
    int sceneDrawCalls = 0;  // of them: opaque and transparent scene batches
    int shadowDrawCalls = 0;
    int uiDrawCalls = 0;  // UI and text batches
    int triangles = 0;
    int itemsCulled = 0;  // draw items outside their view's frustum
};

}  // namespace engine::gfx
