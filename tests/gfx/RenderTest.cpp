// The 3D renderer under a real GL ES context: a lit scene read back, render textures on meshes,
// the post-process step with the camera depth texture, render events, float formats, batching.
#include <glm/gtc/matrix_transform.hpp>

#include "GfxFixture.h"
#include "platform/gfx/Shapes.h"

using namespace engine::gfx;
using gfxtest::brightness;
using gfxtest::pixelOf;

namespace {
glm::mat4 translated(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

Camera lookingAtOrigin() {
  Camera camera;
  camera.position = {0, 3, -6};
  camera.rotation = lookRotation(-camera.position);
  camera.aspect = 320.0f / 180.0f;
  return camera;
}

struct BoxOnPlane {
  std::vector<DrawItem> items;
  Camera camera = lookingAtOrigin();
  explicit BoxOnPlane(Renderer& r) {
    const MaterialId floor = r.createMaterial({.colour = {0.8f, 0.8f, 0.8f, 1}});
    const MaterialId red = r.createMaterial({.colour = {0.9f, 0.1f, 0.1f, 1}});
    items = {{r.createMesh(makePlane({12, 12})), floor, glm::mat4(1.0f)},
             {r.createMesh(makeBox()), red, translated({0, 0.5f, 0})}};
  }
};

Environment sunFromTheLeft() {
  Environment env;
  env.sun.direction = {1, -1, 0};  // the box's shadow falls toward +X
  env.sky.zenith = {0.1f, 0.3f, 0.9f};
  return env;
}

bool nearColour(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - expected[c]) > tolerance) return false;
  return true;
}

int gEventsSeen = 0;
int gLastEvent = 0;
void recordEvent(int32_t id) {
  ++gEventsSeen;
  gLastEvent = id;
}
}  // namespace

class RenderTest : public gfxtest::GfxTest {};

TEST_F(RenderTest, LitBoxOnPlaneUnderSky) {
  BoxOnPlane scene(renderer());
  renderer().setEnvironment(sunFromTheLeft());
  renderer().renderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
  const std::optional<Image> image = renderer().readPixels(smallTarget());
  ASSERT_TRUE(image);
  const glm::ivec2 size{image->width, image->height};

  const glm::u8vec4 sky = image->pixel(160, 2);
  EXPECT_GT(sky.b, sky.r + 40) << "sky at the top";
  const glm::ivec2 boxFront = pixelOf(scene.camera, {0, 0.5f, -0.5f}, size);
  const glm::u8vec4 box = image->pixel(boxFront.x, boxFront.y);
  EXPECT_GT(box.r, 2 * box.g + 20) << "the box's red in the middle";
  const glm::ivec2 shadowed = pixelOf(scene.camera, {1.0f, 0, 0}, size), lit = pixelOf(scene.camera, {-2.0f, 0, 0}, size);
  EXPECT_LT(brightness(image->pixel(shadowed.x, shadowed.y)) + 25, brightness(image->pixel(lit.x, lit.y)))
      << "shadow darker than lit floor";

  Environment noShadows = sunFromTheLeft();
  noShadows.sun.castsShadows = false;
  renderer().setEnvironment(noShadows);
  renderer().renderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
  const Image unshadowed = *renderer().readPixels(smallTarget());
  EXPECT_NEAR(brightness(unshadowed.pixel(shadowed.x, shadowed.y)), brightness(unshadowed.pixel(lit.x, lit.y)), 6.0f);
}

TEST_F(RenderTest, DefaultFramebufferScreenshotIsWrittenAndReadBack) {
  BoxOnPlane scene(renderer());
  renderer().renderView({.camera = scene.camera, .target = {}}, scene.items);
  const std::string path = testing::TempDir() + "frame.png";
  ASSERT_TRUE(renderer().writeScreenshot(path));
  const std::optional<Image> written = readPng(path), direct = renderer().readPixels();
  ASSERT_TRUE(written && direct);
  EXPECT_EQ(written->width, renderer().targetSize({}).x);
  EXPECT_EQ(written->rgba, direct->rgba);
  int distinct = 0;
  for (int x = 0; x < written->width; x += 8)
    if (written->pixel(x, written->height / 2) != written->pixel(0, 0)) ++distinct;
  EXPECT_GT(distinct, 3) << "not blank";
}

TEST_F(RenderTest, RenderTextureShownUprightOnAMesh) {
  // A canvas with a red top half and a blue bottom half, drawn into a texture, then shown on a quad.
  const RenderTargetId screen = renderer().createRenderTarget({64, 64, TextureFormat::RGBA8, DepthBuffer::None});
  UiBatch& ui = renderer().ui();
  ui.begin({screen, {64, 64}});
  ui.drawRect({0, 0, 64, 32}, {1, 0, 0, 1});
  ui.drawRect({0, 32, 64, 32}, {0, 0, 1, 1});
  ui.end();
  const MaterialId shown = renderer().createMaterial({.texture = renderer().colourTexture(screen), .shading = Shading::Unlit});
  const std::vector<DrawItem> items = {{renderer().createMesh(makeQuad({2, 2})), shown, translated({0, 0, 3})}};
  Camera camera;
  camera.aspect = 320.0f / 180.0f;
  renderer().renderView({.camera = camera, .target = smallTarget()}, items);
  const Image image = *renderer().readPixels(smallTarget());
  EXPECT_TRUE(nearColour(image.pixel(160, 70), {255, 0, 0, 255}, 10)) << "top of the texture at the top";
  EXPECT_TRUE(nearColour(image.pixel(160, 110), {0, 0, 255, 255}, 10));
  renderer().destroyRenderTarget(screen);
}

TEST_F(RenderTest, PostProcessReceivesImageAndDepthAndRunsRenderEvents) {
  BoxOnPlane scene(renderer());
  scene.camera.nearPlane = 1.0f;  // spreads the non-linear depth so the box stands out from the far plane
  scene.camera.farPlane = 20.0f;
  const ShaderId showDepth = renderer().createFullscreenShader(R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uDepth;
uniform sampler2D uImage;
out vec4 colour;
void main() { colour = vec4(texture(uDepth, vUv).r, texture(uImage, vUv).r, 0.0, 1.0); }
)");
  ASSERT_TRUE(showDepth);
  gEventsSeen = 0;
  PostProcessContext seen;
  View view{.camera = scene.camera, .target = smallTarget(), .depthTexture = true};
  view.postProcess = [&](Renderer& r, const PostProcessContext& context) {
    seen = context;
    r.issueRenderEvent(&recordEvent, 1);
    r.drawFullscreen(showDepth, ShaderParams{}.set("uDepth", context.depth).set("uImage", context.source), context.target);
  };
  renderer().renderView(view, scene.items);
  EXPECT_EQ(gEventsSeen, 1);
  EXPECT_EQ(gLastEvent, 1);
  EXPECT_TRUE(seen.depth && seen.source);
  EXPECT_EQ(seen.size, glm::ivec2(320, 180));
  EXPECT_NEAR(seen.camera.aspect, 320.0f / 180.0f, 1e-5f);
  EXPECT_NE(renderer().nativeTextureHandle(seen.depth), 0u);

  const Image image = *renderer().readPixels(smallTarget());
  const glm::ivec2 box = pixelOf(scene.camera, {0, 0.5f, -0.5f}, {320, 180});
  EXPECT_EQ(image.pixel(160, 1).r, 255) << "sky is at the far plane";
  EXPECT_LT(image.pixel(box.x, box.y).r, 250) << "the box is nearer";
  EXPECT_GT(image.pixel(box.x, box.y).g, 150) << "the scene image reached the pass";
  renderer().destroyShader(showDepth);
}

TEST_F(RenderTest, FloatRenderTargetsForCloudTextures) {
  const ShaderId half = renderer().createFullscreenShader(R"(#version 300 es
precision highp float;
out vec4 colour;
void main() { colour = vec4(0.5, 0.25, 1.0, 0.75); }
)");
  for (TextureFormat format : {TextureFormat::RGBA16F, TextureFormat::R16F}) {
    const RenderTargetId target = renderer().createRenderTarget({32, 16, format, DepthBuffer::None, TextureFilter::Nearest});
    ASSERT_TRUE(target) << "float targets must be renderable";
    renderer().drawFullscreen(half, {}, target);
    const glm::u8vec4 p = renderer().readPixels(target)->pixel(5, 5);
    EXPECT_NEAR(p.r, 128, 1);
    if (format == TextureFormat::RGBA16F) EXPECT_NEAR(p.g, 64, 1);
    else EXPECT_EQ(p.g, 0);
    renderer().destroyRenderTarget(target);
  }
  renderer().destroyShader(half);
}

TEST_F(RenderTest, SharedMeshAndMaterialDrawAsOneInstancedBatch) {
  const MeshId cube = renderer().createMesh(makeBox({0.2f, 0.2f, 0.2f}));
  const MaterialId paint = renderer().createMaterial({});
  std::vector<DrawItem> items;
  for (int i = 0; i < 60; ++i) items.push_back({cube, paint, translated({-3.0f + 0.1f * i, 0, 5})});
  items.push_back({cube, paint, translated({0, 0, -5})});  // behind the camera
  Camera camera;
  Environment env;
  env.sun.castsShadows = false;
  renderer().setEnvironment(env);
  renderer().renderView({.camera = camera, .target = smallTarget()}, items);
  EXPECT_EQ(renderer().stats().sceneDrawCalls, 2);  // sky + one batch of 60
  EXPECT_EQ(renderer().stats().itemsCulled, 1);
}

TEST_F(RenderTest, BadInputDrawsNothingAndKeepsRunning) {
  const MeshId gone = renderer().createMesh(makeBox());
  renderer().destroyMesh(gone);
  const MaterialId paint = renderer().createMaterial({});
  renderer().renderView({.camera = lookingAtOrigin(), .target = smallTarget()}, std::vector<DrawItem>{{gone, paint}});
  EXPECT_EQ(renderer().stats().sceneDrawCalls, 1);  // the sky only
  EXPECT_FALSE(renderer().createFullscreenShader("#version 300 es\nthis is not glsl"));
  EXPECT_FALSE(renderer().createRenderTarget({0, 10}));
  EXPECT_FALSE(renderer().createTexture({4, 4}, std::vector<uint8_t>(3)));  // too little data
  renderer().issueRenderEvent(nullptr, 1);
  const RenderTargetId target = renderer().createRenderTarget({8, 8});
  renderer().destroyTexture(renderer().colourTexture(target));  // refused: belongs to the target
  EXPECT_NE(renderer().nativeTextureHandle(renderer().colourTexture(target)), 0u);
  renderer().destroyRenderTarget(target);
  EXPECT_EQ(renderer().nativeTextureHandle(renderer().colourTexture(target)), 0u);
}

TEST_F(RenderTest, TransparentMaterialsBlendOverWhatIsBehind) {
  BoxOnPlane scene(renderer());
  const MaterialId glass = renderer().createMaterial(
      {.colour = {0, 0, 1, 0.5f}, .shading = Shading::Unlit, .castsShadows = false, .transparent = true});
  const glm::vec3 boxFront{0, 0.5f, -0.5f};
  scene.items.push_back({renderer().createMesh(makeQuad({0.5f, 0.5f})), glass,
                         glm::translate(glm::mat4(1.0f), boxFront - glm::vec3(0, 0, 0.3f)) *
                             glm::mat4_cast(lookRotation(-scene.camera.position))});
  renderer().renderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
  const glm::ivec2 at = pixelOf(scene.camera, boxFront, {320, 180});
  const glm::u8vec4 p = renderer().readPixels(smallTarget())->pixel(at.x, at.y);
  EXPECT_GT(p.r, 60) << "the red box shows through";
  EXPECT_GT(p.b, 100) << "the blue glass covers it";
}
