/*
 * Runs the launched game in an SDL window and lets tests drive it and look at the result. Launch
 * comes before OpenWindow, which builds the runtime on app_ and runs frames through console_.
 * Input is pushed into SDL's queue and followed by frames that handle it; pictures come from the
 * window through a PNG, or straight from a canvas's render target. Interface positions count y
 * from the bottom, images and SDL's mouse from the top, so the helpers flip y using window_ or the
 * image height.
 */
#include "tests/window/WindowedGameFixture.h"

#include <cstdlib>

#include "platform/gfx/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void WindowedGameFixture::SetUp() {
    Launch();
    OpenWindow({kWidth, kHeight});
}

void WindowedGameFixture::OpenWindow(glm::ivec2 size, const std::string& portraitHint) {
    engine::WindowedOptions options;
    options.width = size.x;
    options.height = size.y;
    options.packagedDataDir = UPNEST_PACKAGED_DATA_DIR;
    options.paced = false;
    options.openSound = false;
    options.portraitHint = portraitHint;
    runtime_ = engine::WindowedRuntime::Create(*app_, options);
    ASSERT_TRUE(runtime_) << "no window: run under xvfb-run";
    runtime_->AddConsoleCommands(*console_);
    console_->RunFrames(2);
    window_ = size;
}

// Ends the runtime while the app_ it was created on still exists.
void WindowedGameFixture::TearDown() { runtime_.reset(); }

// A size mismatch is reported with EXPECT because gtest's ASSERT macros need a void function. If
// the file can't be read, the caller gets an empty image.
engine::gfx::Image WindowedGameFixture::Photograph(const std::string& name) {
    const char* folder = std::getenv("UPNEST_TEST_SHOTS");
    const std::string path = (folder ? std::string(folder) : data_.path()) + "/" + name + ".png";
    Run("screenshot " + path);
    std::optional<engine::gfx::Image> image = engine::gfx::ReadPng(path);
    EXPECT_TRUE(image && image->width == window_.x && image->height == window_.y) << path;
    return image.value_or(engine::gfx::Image{});
}

// SDL counts y from the top, so in a window 360 high, y = 100 is sent as 260. A test that resizes
// the window must update window_ first.
void WindowedGameFixture::Click(glm::vec2 pixel) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = static_cast<int>(window_.y - pixel.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        console_->RunFrames(2);  // the frame that pumps the event, the frame that applies it
    }
}

void WindowedGameFixture::PressKey(SDL_Scancode code) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        console_->RunFrames(2);
    }
}

glm::vec2 WindowedGameFixture::ScreenCentreOf(const std::string& path) const {
    return Object(path).GetComponent<engine::RectTransform>()->PixelRect().center();
}

// The result is empty both when the canvas has no target and when reading it fails.
engine::gfx::Image WindowedGameFixture::WorldCanvasImage(const std::string& canvasName) const {
    const engine::gfx::RenderTargetId target = runtime_->sceneRenderer().WorldCanvasTarget(canvasName);
    if (!target) return {};  // a null target would read the window's own frame
    return runtime_->renderer().ReadPixels(target).value_or(engine::gfx::Image{});
}

// Returns x, y, width and height. With a 800x600 canvas and a 400x300 image, a rectangle from
// (100, 500) to (300, 560) becomes {50, 20, 100, 30}: its upper edge gives the smaller y.
glm::ivec4 WindowedGameFixture::InImage(const std::string& path, const engine::gfx::Image& image) const {
    const glm::vec2 canvas = Object("ScreenCanvas").GetComponent<engine::Canvas>()->PixelSize();
    const glm::vec2 scale = glm::vec2(image.width, image.height) / canvas;
    const engine::Rect r = Object(path).GetComponent<engine::RectTransform>()->PixelRect();
    const glm::ivec2 min(r.min.x * scale.x, image.height - r.max.y * scale.y);
    const glm::ivec2 max(r.max.x * scale.x, image.height - r.min.y * scale.y);
    return {min, max - min};
}

double MeanDifference(const engine::gfx::Image& a, const engine::gfx::Image& b, glm::ivec4 rect) {
    double sum = 0;
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            // Widened to int before subtracting, since unsigned bytes would wrap below zero. Alpha
            // is left out of the mean.
            const glm::ivec4 d = glm::abs(glm::ivec4(a.Pixel(x, y)) - glm::ivec4(b.Pixel(x, y)));
            sum += (d.r + d.g + d.b) / 3.0;
            ++count;
        }
    // An empty rectangle gives 0, which reads as no difference.
    return count ? sum / count : 0.0;
}

int DarkPixels(const engine::gfx::Image& image, glm::ivec4 rect, int luma) {
    int dark = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            const glm::u8vec4 p = image.Pixel(x, y);
            // Integer luma with weights 3:6:1, so (30, 40, 50) gives 38 and counts as dark below
            // 40.
            if ((p.r * 3 + p.g * 6 + p.b) / 10 < luma) ++dark;
        }
    return dark;
}
