// Windows of a phone's shapes under Xvfb, with real SDL events: a portrait window shows the game in a
// landscape frame with the hint in its bars and takes clicks inside the frame where they land; a window
// resized while playing looks with its new right half.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/MouseLook.h"
#include "player/PlayerMovement.h"
#include "tests/window/WindowedGameFixture.h"

namespace {

class PhoneScreensTest : public WindowedGameFixture {
protected:
    void SetUp() override { Launch(); }  // each test opens its own window
    void Open(int width, int height) { OpenWindow({width, height}, "请将手机横过来玩"); }
    // The mouse's left button dragged over a window pixel (origin bottom-left).
    void Drag(glm::vec2 from, glm::vec2 to) {
        const auto push = [&](Uint32 type, glm::vec2 pixel) {
            SDL_Event event{};
            event.type = type;
            const int x = static_cast<int>(pixel.x), y = static_cast<int>(window_.y - pixel.y);
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = x, event.motion.y = y, event.motion.state = SDL_BUTTON_LMASK;
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.x = x, event.button.y = y;
            }
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            console_->RunFrames(2);
        };
        push(SDL_MOUSEBUTTONDOWN, from);
        push(SDL_MOUSEMOTION, to);
        push(SDL_MOUSEBUTTONUP, to);
    }
};

int BrightPixels(const engine::gfx::Image& image, glm::ivec4 rect) {
    return Pixels(image, rect, [](const auto& p) { return (p.r + p.g + p.b) / 3 > 150; });
}

TEST_F(PhoneScreensTest, APortraitWindowShowsTheGameInALandscapeFrameWithTheHintInItsBars) {
    Open(360, 640);
    EXPECT_EQ(app_->screen.width, 360);
    EXPECT_EQ(app_->screen.height, 216) << "a 5:3 frame across the window's width";
    const int bar = (640 - 216) / 2;
    const engine::gfx::Image shot = Photograph("portrait");
    ASSERT_EQ(shot.width, 360);
    ASSERT_EQ(shot.height, 640);
    EXPECT_GT(BrightPixels(shot, {0, 0, 360, bar}), 100)
        << "the hint in the top bar (image rows run top-down)";
    EXPECT_GT(BrightPixels(shot, {0, 640 - bar, 360, bar}), 100) << "and in the bottom bar";
    EXPECT_LT(BrightPixels(shot, {0, 0, 360, 20}), 5) << "the bars are dark around the hint";

    // Seated, a click on the laptop's home button where it shows in the frame opens the quit panel.
    Run("sit");
    Run("frames 2");
    const engine::Rect home = Object("ScreenCanvas/Desktop/Taskbar/StartButton")
                                  .GetComponent<engine::RectTransform>()
                                  ->CanvasRect();
    const glm::vec2 inFrame = ScreenPixelOfCanvasPoint("LaptopScreen", home.center());
    const glm::vec2 inWindow = inFrame + glm::vec2(0, bar);
    Click(inWindow);
    EXPECT_TRUE(Object("ScreenCanvas/QuitLindowsPanel").activeInHierarchy());
}

TEST_F(PhoneScreensTest, AResizedWindowLooksWithItsNewRightHalf) {
    Open(640, 360);
    auto* look = Find<MouseLook>();
    auto* body = Find<PlayerMovement>();
    const auto drag = [&](float x) {
        const float before = body->transform().eulerAngles().y;
        Drag({x, 200}, {x + 40, 200});
        return std::abs(std::remainder(body->transform().eulerAngles().y - before, 360.0f)) > 0.01f;
    };
    EXPECT_TRUE(drag(500)) << "right of 320";
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1280, 720);
    window_ = {1280, 720};
    console_->RunFrames(3);
    ASSERT_EQ(app_->screen.width, 1280);
    EXPECT_EQ(look->halfScreenWidth, 640.0f);
    EXPECT_FALSE(drag(500)) << "left of the new half";
    EXPECT_TRUE(drag(900));
}

}  // namespace
