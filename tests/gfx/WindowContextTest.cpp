// Each window has its own GL context: drawing with one window's renderer must land in that window's
// objects whatever other windows were made or destroyed since.
#include <gtest/gtest.h>

#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"

using namespace engine::gfx;

namespace {

std::unique_ptr<Window> HiddenWindow() {
    return Window::Create({.title = "context test",
                           .width = 64,
                           .height = 64,
                           .resizable = false,
                           .hidden = true,
                           .vsync = false});
}

// The colour the renderer reads back from its target after clearing it to `colour` in a new frame.
glm::u8vec4 ClearedPixel(Renderer& renderer, RenderTargetId target, glm::vec4 colour) {
    renderer.BeginFrame();
    renderer.Clear(target, colour);
    const std::optional<Image> image = renderer.ReadPixels(target);
    return image ? image->Pixel(32, 32) : glm::u8vec4(0);
}

}  // namespace

TEST(WindowContextTest, EachRendererDrawsInItsOwnWindowAfterAnotherComesAndGoes) {
    std::unique_ptr<Window> first = HiddenWindow();
    ASSERT_TRUE(first) << "no window: run under xvfb-run";
    std::unique_ptr<Renderer> firstRenderer = Renderer::Create(*first);
    ASSERT_TRUE(firstRenderer);
    const RenderTargetId firstTarget = firstRenderer->CreateRenderTarget({64, 64});

    {
        std::unique_ptr<Window> second = HiddenWindow();
        ASSERT_TRUE(second);
        std::unique_ptr<Renderer> secondRenderer = Renderer::Create(*second);
        ASSERT_TRUE(secondRenderer);
        const RenderTargetId secondTarget = secondRenderer->CreateRenderTarget({64, 64});
        EXPECT_EQ(ClearedPixel(*secondRenderer, secondTarget, {0, 0, 1, 1}), glm::u8vec4(0, 0, 255, 255));
        EXPECT_EQ(ClearedPixel(*firstRenderer, firstTarget, {1, 0, 0, 1}), glm::u8vec4(255, 0, 0, 255))
            << "the first window draws while the second, made later, is open";
        EXPECT_EQ(ClearedPixel(*secondRenderer, secondTarget, {1, 1, 0, 1}), glm::u8vec4(255, 255, 0, 255))
            << "and the second after it";
    }

    EXPECT_EQ(ClearedPixel(*firstRenderer, firstTarget, {0, 1, 0, 1}), glm::u8vec4(0, 255, 0, 255))
        << "the first window still draws once the second is destroyed";
}
