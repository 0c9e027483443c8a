// Windows of a phone's shapes under Xvfb, with real SDL events: a portrait window shows the game in a
// landscape frame with the hint in its bars and takes clicks inside the frame where they land; a window
// resized while playing looks with its new right half.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WindowedRuntime.h"
#include "player/MouseLook.h"
#include "player/PlayerMovement.h"
#include "tests/support/GameFixture.h"

namespace {

class PhoneScreensTest : public GameFixture {
protected:
    void Open(int width, int height) {
        Launch();
        engine::WindowedOptions options;
        options.width = width;
        options.height = height;
        options.packagedDataDir = UPNEST_PACKAGED_DATA_DIR;
        options.paced = false;
        options.openSound = false;
        options.portraitHint = "请将手机横过来玩";
        runtime_ = engine::WindowedRuntime::Create(*app_, options);
        ASSERT_TRUE(runtime_) << "no window: run under xvfb-run";
        runtime_->AddConsoleCommands(*console_);
        console_->RunFrames(2);
        window_ = {width, height};
    }
    void TearDown() override { runtime_.reset(); }

    // A left-button press, optionally moved, and released, at window pixels (origin bottom-left).
    void Mouse(Uint32 type, glm::vec2 pixel) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(pixel.x);
            event.motion.y = static_cast<int>(window_.y - pixel.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(window_.y - pixel.y);
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        console_->RunFrames(2);
    }
    engine::gfx::Image Photograph(const std::string& name) {
        const char* folder = std::getenv("UPNEST_TEST_SHOTS");
        const std::string path = (folder ? std::string(folder) : data_.path()) + "/" + name + ".png";
        Run("screenshot " + path);
        return engine::gfx::ReadPng(path).value_or(engine::gfx::Image{});
    }

    std::unique_ptr<engine::WindowedRuntime> runtime_;
    glm::ivec2 window_{0};
};

int BrightPixels(const engine::gfx::Image& image, glm::ivec4 rect) {
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            const auto p = image.Pixel(x, y);
            count += (p.r + p.g + p.b) / 3 > 150;
        }
    return count;
}

TEST_F(PhoneScreensTest, APortraitWindowShowsTheGameInALandscapeFrameWithTheHintInItsBars) {
    Open(360, 640);
    EXPECT_EQ(app_->screen.width, 360);
    EXPECT_EQ(app_->screen.height, 203) << "a 16:9 frame across the window's width";
    const int bar = (640 - 203) / 2;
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
    Mouse(SDL_MOUSEBUTTONDOWN, inWindow);
    Mouse(SDL_MOUSEBUTTONUP, inWindow);
    EXPECT_TRUE(Object("ScreenCanvas/QuitLindowsPanel").activeInHierarchy());
}

TEST_F(PhoneScreensTest, AResizedWindowLooksWithItsNewRightHalf) {
    Open(640, 360);
    auto* look = Find<MouseLook>();
    auto* body = Find<PlayerMovement>();
    const auto drag = [&](float x) {
        const float before = body->transform().eulerAngles().y;
        Mouse(SDL_MOUSEBUTTONDOWN, {x, 200});
        Mouse(SDL_MOUSEMOTION, {x + 40, 200});
        Mouse(SDL_MOUSEBUTTONUP, {x + 40, 200});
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
