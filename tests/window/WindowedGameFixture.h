#pragma once
// The real game in a real window (under Xvfb in tests): the game fixture plus the windowed runtime,
// photographs of the frame, and real SDL events pushed into SDL's queue.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Image.h"
#include "platform/window/WindowedRuntime.h"
#include "tests/support/GameFixture.h"

class WindowedGameFixture : public GameFixture {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override;  // the game in a kWidth x kHeight window
    // A window of that size for the launched game (a portrait one letterboxed, the hint in its bars).
    void OpenWindow(glm::ivec2 size, const std::string& portraitHint = "");
    void TearDown() override;

    // Writes the current frame as PNG (into $UPNEST_TEST_SHOTS when set, else the test's data folder)
    // and reads it back.
    engine::gfx::Image Photograph(const std::string& name);
    // A left click at a screen pixel (origin bottom-left), through SDL's queue and the next frames.
    void Click(glm::vec2 pixel);
    void PressKey(SDL_Scancode code);
    glm::vec2 ScreenCentreOf(const std::string& path) const;  // of a screen canvas object's rectangle
    engine::gfx::Image WorldCanvasImage(const std::string& canvasName) const;
    // The rectangle of an object of the laptop's canvas in that canvas's image (pixels, origin top-left).
    glm::ivec4 InImage(const std::string& path, const engine::gfx::Image& image) const;

    std::unique_ptr<engine::WindowedRuntime> runtime_;
    glm::ivec2 window_{kWidth, kHeight};  // pixels; Click and Photograph speak of it
};

// Mean over the pixels of `rect` (pixels, origin top-left) of the channel-wise absolute difference.
double MeanDifference(const engine::gfx::Image& a, const engine::gfx::Image& b, glm::ivec4 rect);
// How many pixels of `rect` (origin top-left) pass `test`.
template <class Test>
int Pixels(const engine::gfx::Image& image, glm::ivec4 rect, Test test) {
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y)
        for (int x = rect.x; x < rect.x + rect.z; ++x) count += test(image.Pixel(x, y));
    return count;
}
// How many pixels of `rect` (origin top-left) have a luma below `luma` (0..255).
int DarkPixels(const engine::gfx::Image& image, glm::ivec4 rect, int luma);
