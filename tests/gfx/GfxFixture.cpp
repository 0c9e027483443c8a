/*
 * Creates the window, renderer, font and 320x180 target once, then begins a frame with a default
 * environment before each test, so one test's sun or sky does not reach the next. A window or
 * renderer that could not be created stays null in the suite step and fails the per-test step,
 * which keeps the test body from running. Two helpers turn world points into pixels and colours
 * into brightness.
 */
#include "GfxFixture.h"

using namespace engine::gfx;

namespace gfxtest {

std::unique_ptr<Window> GfxTest::window_;
std::unique_ptr<Renderer> GfxTest::renderer_;
std::unique_ptr<Font> GfxTest::font_;
RenderTargetId GfxTest::target_;

void GfxTest::SetUpTestSuite() {
    if (window_) return;
    window_ = Window::Create({.title = "gfx test",
                              .width = 320,
                              .height = 180,
                              .resizable = false,
                              .hidden = true,
                              .vsync = false});
    if (!window_) return;
    renderer_ = Renderer::Create(*window_);
    font_ = Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
    if (renderer_) target_ = renderer_->CreateRenderTarget({320, 180});
}

void GfxTest::SetUp() {
    ASSERT_TRUE(window_) << "no window: run under xvfb-run";
    ASSERT_TRUE(renderer_);
    renderer_->BeginFrame();
    renderer_->SetEnvironment({});
}

glm::ivec2 PixelOf(const Camera& camera, glm::vec3 world, glm::ivec2 size) {
    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // NDC y points up while rows count down, hence the opposite signs: in 320x180, NDC (0, 0)
    // gives (160, 90) and y = 1 gives row 0. The point must lie in front of the camera.
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * size.x),
            static_cast<int>((0.5f - ndc.y * 0.5f) * size.y)};
}

float Brightness(glm::u8vec4 pixel) { return (pixel.r + pixel.g + pixel.b) / 3.0f; }

}  // namespace gfxtest
