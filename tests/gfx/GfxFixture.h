#pragma once
// One hidden window and renderer shared by the display tests (creating a context per test would
// dominate their run time under llvmpipe). Each test draws into its own small render targets.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/Font.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"

namespace gfxtest {

class GfxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static engine::gfx::Renderer& renderer() { return *renderer_; }
    static engine::gfx::Font& font() { return *font_; }
    // The 320x180 RGBA8 target with depth that most tests draw into.
    static engine::gfx::RenderTargetId smallTarget() { return target_; }

private:
    static std::unique_ptr<engine::gfx::Window> window_;
    static std::unique_ptr<engine::gfx::Renderer> renderer_;
    static std::unique_ptr<engine::gfx::Font> font_;
    static engine::gfx::RenderTargetId target_;
};

// Pixel coordinates (top-left origin) where a world point appears in a view of the given size.
glm::ivec2 PixelOf(const engine::gfx::Camera& camera, glm::vec3 world, glm::ivec2 size);
float Brightness(glm::u8vec4 pixel);

}  // namespace gfxtest
