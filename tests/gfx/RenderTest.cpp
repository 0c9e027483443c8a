// The 3D renderer under a real GL ES context: a lit scene read back, render textures on meshes,
// the post-process step with the camera depth texture, render events, float formats, batching.
#include <glm/gtc/matrix_transform.hpp>

#include "GfxFixture.h"
#include "platform/gfx/Shapes.h"

using namespace engine::gfx;
using gfxtest::Brightness;
using gfxtest::PixelOf;

namespace {
glm::mat4 Translated(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

// The aspect is that of the 320x180 target. PixelOf uses this same camera, so a differing aspect
// would make the tests sample the wrong pixels.
Camera LookingAtOrigin() {
    Camera camera;
    camera.position = {0, 3, -6};
    camera.rotation = LookRotation(-camera.position);
    camera.aspect = 320.0f / 180.0f;
    return camera;
}

// Lifting the box by 0.5 rests it on the floor at y = 0. The face toward the camera is then at z =
// -0.5, and its centre (0, 0.5, -0.5) is the point the tests sample.
struct BoxOnPlane {
    std::vector<DrawItem> items;
    Camera camera = LookingAtOrigin();
    explicit BoxOnPlane(Renderer& r) {
        const MaterialId floor = r.CreateMaterial({.colour = {0.8f, 0.8f, 0.8f, 1}});
        const MaterialId red = r.CreateMaterial({.colour = {0.9f, 0.1f, 0.1f, 1}});
        items = {{r.CreateMesh(MakePlane({12, 12})), floor, glm::mat4(1.0f)},
                 {r.CreateMesh(MakeBox()), red, Translated({0, 0.5f, 0})}};
    }
};

Environment SunFromTheLeft() {
    Environment env;
    env.sun.direction = {1, -1, 0};  // the box's shadow falls toward +X
    env.sky.zenith = {0.1f, 0.3f, 0.9f};
    return env;
}

// Compares red, green and blue and ignores alpha. The 8-bit channels are promoted to int before
// subtracting, so a negative difference does not wrap.
bool NearColour(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(pixel[c] - expected[c]) > tolerance) return false;
    return true;
}

// Globals, because the render event takes a plain function pointer, which cannot capture a test's
// locals. A test must reset the count before using it.
int gEventsSeen = 0;
int gLastEvent = 0;
void RecordEvent(int32_t id) {
    ++gEventsSeen;
    gLastEvent = id;
}
}  // namespace

class RenderTest : public gfxtest::GfxTest {};

TEST_F(RenderTest, LitBoxOnPlaneUnderSky) {
    BoxOnPlane scene(renderer());
    renderer().SetEnvironment(SunFromTheLeft());
    renderer().RenderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
    const std::optional<Image> image = renderer().ReadPixels(smallTarget());
    ASSERT_TRUE(image);
    const glm::ivec2 size{image->width, image->height};

    const glm::u8vec4 sky = image->Pixel(160, 2);
    EXPECT_GT(sky.b, sky.r + 40) << "sky at the top";
    const glm::ivec2 boxFront = PixelOf(scene.camera, {0, 0.5f, -0.5f}, size);
    const glm::u8vec4 box = image->Pixel(boxFront.x, boxFront.y);
    // The factor of two tests the hue whatever the light's strength, and the extra 20 rejects
    // black: 0 > 20 fails, as does white with 255 > 530.
    EXPECT_GT(box.r, 2 * box.g + 20) << "the box's red in the middle";
    // The sun falls at 45 degrees, so the box's top edge at x = 0.5, y = 1 casts its shadow to x =
    // 1.5. The floor at x = 1 is therefore in shadow, while x = -2 is on the sunlit side.
    const glm::ivec2 shadowed = PixelOf(scene.camera, {1.0f, 0, 0}, size),
                     lit = PixelOf(scene.camera, {-2.0f, 0, 0}, size);
    EXPECT_LT(Brightness(image->Pixel(shadowed.x, shadowed.y)) + 25, Brightness(image->Pixel(lit.x, lit.y)))
        << "shadow darker than lit floor";

    // The same view with shadows off must show both floor points nearly equal, which proves the
    // difference above came from the shadow and not from the points' places in the picture.
    Environment noShadows = SunFromTheLeft();
    noShadows.sun.castsShadows = false;
    renderer().SetEnvironment(noShadows);
    renderer().RenderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
    const Image unshadowed = *renderer().ReadPixels(smallTarget());
    EXPECT_NEAR(Brightness(unshadowed.Pixel(shadowed.x, shadowed.y)),
                Brightness(unshadowed.Pixel(lit.x, lit.y)), 6.0f);
}

TEST_F(RenderTest, DefaultFramebufferScreenshotIsWrittenAndReadBack) {
    BoxOnPlane scene(renderer());
    // An empty target means the window's own framebuffer; ReadPixels without an argument below
    // reads the same one. PNG is lossless, so the file must match the direct read byte for byte.
    renderer().RenderView({.camera = scene.camera, .target = {}}, scene.items);
    const std::string path = testing::TempDir() + "frame.png";
    ASSERT_TRUE(renderer().WriteScreenshot(path));
    const std::optional<Image> written = ReadPng(path), direct = renderer().ReadPixels();
    ASSERT_TRUE(written && direct);
    EXPECT_EQ(written->width, renderer().TargetSize({}).x);
    EXPECT_EQ(written->rgba, direct->rgba);
    // Counts samples, not different colours: every eighth pixel of the middle row that differs
    // from the top left corner. A frame of one flat colour gives 0.
    int distinct = 0;
    for (int x = 0; x < written->width; x += 8)
        if (written->Pixel(x, written->height / 2) != written->Pixel(0, 0)) ++distinct;
    EXPECT_GT(distinct, 3) << "not blank";
}

TEST_F(RenderTest, RenderTextureShownUprightOnAMesh) {
    // A canvas with a red top half and a blue bottom half, drawn into a texture, then shown on a quad.
    const RenderTargetId screen =
        renderer().CreateRenderTarget({64, 64, TextureFormat::RGBA8, DepthBuffer::None});
    UiBatch& ui = renderer().ui();
    ui.Begin({screen, {64, 64}});
    ui.DrawRect({0, 0, 64, 32}, {1, 0, 0, 1});
    ui.DrawRect({0, 32, 64, 32}, {0, 0, 1, 1});
    ui.End();
    // Unlit keeps the sun and ambient light out of the result, so the canvas colours can be
    // compared within 10 levels.
    const MaterialId shown =
        renderer().CreateMaterial({.texture = renderer().ColourTexture(screen), .shading = Shading::Unlit});
    const std::vector<DrawItem> items = {
        {renderer().CreateMesh(MakeQuad({2, 2})), shown, Translated({0, 0, 3})}};
    Camera camera;
    camera.aspect = 320.0f / 180.0f;
    renderer().RenderView({.camera = camera, .target = smallTarget()}, items);
    const Image image = *renderer().ReadPixels(smallTarget());
    // The quad's centre is at row 90, so rows 70 and 110 lie 20 above and below it. A texture
    // shown upside down would swap the two colours.
    EXPECT_TRUE(NearColour(image.Pixel(160, 70), {255, 0, 0, 255}, 10)) << "top of the texture at the top";
    EXPECT_TRUE(NearColour(image.Pixel(160, 110), {0, 0, 255, 255}, 10));
    renderer().DestroyRenderTarget(screen);
}

TEST_F(RenderTest, PostProcessReceivesImageAndDepthAndRunsRenderEvents) {
    BoxOnPlane scene(renderer());
    scene.camera.nearPlane = 1.0f;  // spreads the non-linear depth so the box stands out from the far plane
    scene.camera.farPlane = 20.0f;
    // Writes the depth into red and the scene's red into green, so one read-back proves that both
    // textures reached the pass. The uniform names must match those given to ShaderParams below.
    const ShaderId showDepth = renderer().CreateFullscreenShader(R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uDepth;
uniform sampler2D uImage;
out vec4 colour;
void main() { colour = vec4(texture(uDepth, vUv).r, texture(uImage, vUv).r, 0.0, 1.0); }
)");
    ASSERT_TRUE(showDepth);
    gEventsSeen = 0;
    // A copy of the context, filled inside the callback so that it can be checked after RenderView
    // returns.
    PostProcessContext seen;
    View view{.camera = scene.camera, .target = smallTarget(), .depthTexture = true};
    view.postProcess = [&](Renderer& r, const PostProcessContext& context) {
        seen = context;
        r.IssueRenderEvent(&RecordEvent, 1);
        r.DrawFullscreen(showDepth, ShaderParams{}.Set("uDepth", context.depth).Set("uImage", context.source),
                         context.target);
    };
    renderer().RenderView(view, scene.items);
    EXPECT_EQ(gEventsSeen, 1);
    EXPECT_EQ(gLastEvent, 1);
    EXPECT_TRUE(seen.depth && seen.source);
    EXPECT_EQ(seen.size, glm::ivec2(320, 180));
    EXPECT_NEAR(seen.camera.aspect, 320.0f / 180.0f, 1e-5f);
    EXPECT_NE(renderer().NativeTextureHandle(seen.depth), 0u);

    const Image image = *renderer().ReadPixels(smallTarget());
    const glm::ivec2 box = PixelOf(scene.camera, {0, 0.5f, -0.5f}, {320, 180});
    EXPECT_EQ(image.Pixel(160, 1).r, 255) << "sky is at the far plane";
    // With near 1 and far 20, the box's front, about 6 units away, has depth 20/19 * (1 - 1/6), or
    // about 0.88. That is about 224 of 255, clear of the sky's 255.
    EXPECT_LT(image.Pixel(box.x, box.y).r, 250) << "the box is nearer";
    EXPECT_GT(image.Pixel(box.x, box.y).g, 150) << "the scene image reached the pass";
    renderer().DestroyShader(showDepth);
}

TEST_F(RenderTest, FloatRenderTargetsForCloudTextures) {
    const ShaderId half = renderer().CreateFullscreenShader(R"(#version 300 es
precision highp float;
out vec4 colour;
void main() { colour = vec4(0.5, 0.25, 1.0, 0.75); }
)");
    // Rendering to half-float formats is optional in ES 3.0, where it comes by extension, so
    // creating the target is itself part of the test.
    for (TextureFormat format : {TextureFormat::RGBA16F, TextureFormat::R16F}) {
        const RenderTargetId target =
            renderer().CreateRenderTarget({32, 16, format, DepthBuffer::None, TextureFilter::Nearest});
        ASSERT_TRUE(target) << "float targets must be renderable";
        renderer().DrawFullscreen(half, {}, target);
        const glm::u8vec4 p = renderer().ReadPixels(target)->Pixel(5, 5);
        // The read-back is 8 bits per channel: 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75, hence 128
        // and 64 with a tolerance of 1. R16F stores no green, so the 0.25 written there is dropped
        // and reads as 0.
        EXPECT_NEAR(p.r, 128, 1);
        if (format == TextureFormat::RGBA16F)
            EXPECT_NEAR(p.g, 64, 1);
        else
            EXPECT_EQ(p.g, 0);
        renderer().DestroyRenderTarget(target);
    }
    renderer().DestroyShader(half);
}

TEST_F(RenderTest, SharedMeshAndMaterialDrawAsOneInstancedBatch) {
    const MeshId cube = renderer().CreateMesh(MakeBox({0.2f, 0.2f, 0.2f}));
    const MaterialId paint = renderer().CreateMaterial({});
    std::vector<DrawItem> items;
    // The cubes run from x = -3 to 2.9 at z = 5. The single culled item expected below also shows
    // that all sixty are in view.
    for (int i = 0; i < 60; ++i) items.push_back({cube, paint, Translated({-3.0f + 0.1f * i, 0, 5})});
    items.push_back({cube, paint, Translated({0, 0, -5})});  // behind the camera
    Camera camera;
    Environment env;
    env.sun.castsShadows = false;
    renderer().SetEnvironment(env);
    renderer().RenderView({.camera = camera, .target = smallTarget()}, items);
    // Drawn one by one, the cubes and the sky would make 61 calls.
    EXPECT_EQ(renderer().stats().sceneDrawCalls, 2);  // sky + one batch of 60
    EXPECT_EQ(renderer().stats().itemsCulled, 1);
}

TEST_F(RenderTest, BadInputDrawsNothingAndKeepsRunning) {
    const MeshId gone = renderer().CreateMesh(MakeBox());
    renderer().DestroyMesh(gone);
    const MaterialId paint = renderer().CreateMaterial({});
    // The item still holds the ID of the destroyed mesh; it must be skipped without stopping the
    // view, whose sky is still drawn.
    renderer().RenderView({.camera = LookingAtOrigin(), .target = smallTarget()},
                          std::vector<DrawItem>{{gone, paint}});
    EXPECT_EQ(renderer().stats().sceneDrawCalls, 1);  // the sky only
    EXPECT_FALSE(renderer().CreateFullscreenShader("#version 300 es\nthis is not glsl"));
    EXPECT_FALSE(renderer().CreateRenderTarget({0, 10}));
    // A 4x4 texture has 16 texels, so 3 bytes would be too few even at one byte each.
    EXPECT_FALSE(renderer().CreateTexture({4, 4}, std::vector<uint8_t>(3)));  // too little data
    // Has no result to check: getting past the call with a null function is the test.
    renderer().IssueRenderEvent(nullptr, 1);
    const RenderTargetId target = renderer().CreateRenderTarget({8, 8});
    renderer().DestroyTexture(renderer().ColourTexture(target));  // refused: belongs to the target
    EXPECT_NE(renderer().NativeTextureHandle(renderer().ColourTexture(target)), 0u);
    renderer().DestroyRenderTarget(target);
    // Destroying the target takes its colour texture with it, and asking through the old target ID
    // must give handle 0, not a stale one.
    EXPECT_EQ(renderer().NativeTextureHandle(renderer().ColourTexture(target)), 0u);
}

TEST_F(RenderTest, TransparentMaterialsBlendOverWhatIsBehind) {
    BoxOnPlane scene(renderer());
    // At alpha 0.5 the glass gives about 127 of blue and lets half of the box's red through. It
    // casts no shadow, which would otherwise darken the red being measured.
    const MaterialId glass = renderer().CreateMaterial(
        {.colour = {0, 0, 1, 0.5f}, .shading = Shading::Unlit, .castsShadows = false, .transparent = true});
    const glm::vec3 boxFront{0, 0.5f, -0.5f};
    // The glass hangs 0.3 in front of the box and is turned in place toward the camera; with the
    // matrices swapped, the rotation would swing it around the origin. The line of sight to the
    // sampled point passes about 0.14 above the glass's centre at that depth, within its half side
    // of 0.25.
    scene.items.push_back({renderer().CreateMesh(MakeQuad({0.5f, 0.5f})), glass,
                           glm::translate(glm::mat4(1.0f), boxFront - glm::vec3(0, 0, 0.3f)) *
                               glm::mat4_cast(LookRotation(-scene.camera.position))});
    renderer().RenderView({.camera = scene.camera, .target = smallTarget()}, scene.items);
    const glm::ivec2 at = PixelOf(scene.camera, boxFront, {320, 180});
    const glm::u8vec4 p = renderer().ReadPixels(smallTarget())->Pixel(at.x, at.y);
    EXPECT_GT(p.r, 60) << "the red box shows through";
    EXPECT_GT(p.b, 100) << "the blue glass covers it";
}
