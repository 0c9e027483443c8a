// The game in a window: the room and the seated desktop photographed and checked for what must be
// there, and real SDL events reaching the HUD and, through the camera, the laptop's desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/base/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

// A rectangle in screen pixels (origin bottom-left) as an image rectangle (origin top-left), clipped.
glm::ivec4 ImageRect(const engine::Rect& r, glm::ivec2 size) {
    // The y axis flips here: the top row of the result comes from r.max.y. In a 640x360 image, a
    // rectangle from (10, 20) to (110, 60) gives x 10, y 300, width 100, height 40. One that lies
    // wholly outside is clamped to an empty size.
    const glm::ivec2 min = glm::clamp(glm::ivec2(r.min.x, size.y - r.max.y), glm::ivec2(0), size);
    const glm::ivec2 max = glm::clamp(glm::ivec2(r.max.x, size.y - r.min.y), glm::ivec2(0), size);
    return {min, max - min};
}

// Samples every second pixel both ways and keeps five bits per channel, so close shades count as
// one colour and the thresholds in the tests are counts of these coarse colours.
int DistinctColours(const Image& image) {
    std::vector<uint32_t> colours;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2) {
            const glm::u8vec4 p = image.Pixel(x, y);
            colours.push_back((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    // std::unique only drops equal neighbours, so the list has to be sorted first.
    std::sort(colours.begin(), colours.end());
    return static_cast<int>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

bool HasWideCharacters(const std::string& text) {
    // The bytes are read as unsigned; as a signed char, a byte above 0x7F would be negative and
    // never reach 0xE0.
    for (unsigned char c : text)
        if (c >= 0xE0) return true;  // the lead byte of a three-byte sequence: CJK and the like
    return false;
}

// The first label of the desktop in a dark ink with Chinese in it, as the player sees it now.
engine::Text* DarkChineseLabel(engine::GameObject& canvas) {
    for (engine::Text* text : canvas.scene().FindObjectsOfType<engine::Text>()) {
        const glm::vec4 c = text->color;
        // The search covers the whole scene, so labels of other canvases are dropped here. The
        // weighted sum is a brightness: ink (0.2, 0.2, 0.3) gives 0.21 and passes, mid-grey gives
        // 0.5 and does not.
        if (text->GetComponent<engine::RectTransform>()->canvas() == canvas.GetComponent<engine::Canvas>() &&
            HasWideCharacters(text->text) && c.r * 0.3f + c.g * 0.6f + c.b * 0.1f < 0.4f &&
            text->fontSize >= 20)
            return text;
    }
    return nullptr;
}

class WindowedGameTest : public WindowedGameFixture {};

TEST_F(WindowedGameTest, TheRoomIsDrawnWithTheHudOverIt) {
    const Image room = Photograph("room");
    EXPECT_GT(DistinctColours(room), 300) << "a lit, furnished room has many colours";

    // With the HUD off, a second photograph of the same view shows what the HUD alone adds: a
    // clear difference at the button, almost none in the middle.
    Object("HUDCanvas").SetActive(false);
    const Image bare = Photograph("room_without_hud");
    const glm::ivec2 size{kWidth, kHeight};
    const auto button = Object("HUDCanvas/InteractButton").GetComponent<engine::RectTransform>()->PixelRect();
    EXPECT_GT(MeanDifference(room, bare, ImageRect(button, size)), 6.0) << "the interact button is drawn";
    EXPECT_LT(MeanDifference(room, bare, {kWidth / 2 - 40, kHeight / 2 - 40, 80, 80}), 1.0)
        << "the middle of the view is the room's alone";
}

// The bars' numbers and the money are white: the panel under them must darken whatever the view shows
// (a window frame, a white cloud outside), or they fade into it.
TEST_F(WindowedGameTest, TheStatusPanelDarkensTheViewUnderItsWhiteLabels) {
    Run("teleport 1.5 0 2.7");  // close up to the window by the desk: its frame and a cloud
    Run("frames 2");
    const Image room = Photograph("room_status_panel");
    const glm::ivec4 panel =
        ImageRect(Object("HUDCanvas/StatusPanel").GetComponent<engine::RectTransform>()->PixelRect(),
                  {kWidth, kHeight});
    // A patch toward the panel's lower right, in whole pixels: for a panel at (10, 10) sized
    // 200x120 it starts at (160, 100) and measures 40x20, which stays inside the panel.
    const glm::ivec4 besideTheMoney{panel.x + panel.z * 3 / 4, panel.y + panel.w * 3 / 4, panel.z / 5,
                                    panel.w / 6};
    const int pixels = besideTheMoney.z * besideTheMoney.w;
    ASSERT_GT(pixels, 0);
    EXPECT_GT(DarkPixels(room, besideTheMoney, 160), pixels * 9 / 10);
}

TEST_F(WindowedGameTest, TheSeatedViewShowsTheDesktopCanvasOnTheLaptopScreen) {
    Run("sit");
    console_->RunFrames(2);
    const Image seated = Photograph("seated");
    const Image desktop = WorldCanvasImage("ScreenCanvas");
    ASSERT_FALSE(desktop.empty());
    EXPECT_GT(DistinctColours(desktop), 50) << "the desktop canvas is drawn";
    const glm::vec2 canvasSize = Object("ScreenCanvas").GetComponent<engine::Canvas>()->PixelSize();
    int matching = 0, samples = 0;
    // Nine steps each way, 0.1 to 0.9, make 81 samples. The limit of 0.95 lies between steps, so
    // rounding in the repeated addition cannot add or lose one.
    for (float u = 0.1f; u < 0.95f; u += 0.1f)
        for (float v = 0.1f; v < 0.95f; v += 0.1f) {
            const glm::vec2 screen = ScreenPixelOfCanvasPoint("LaptopScreen", canvasSize * glm::vec2(u, v));
            // This also keeps the seated.Pixel read below within the photograph.
            ASSERT_TRUE(screen.x >= 0 && screen.x < kWidth && screen.y >= 0 && screen.y < kHeight)
                << "the seated view shows the whole screen";
            // v runs upward while image rows run downward, hence 1 - v; the screen's y is turned
            // over in the same way on the next line.
            const glm::ivec2 texel(u * desktop.width, (1.0f - v) * desktop.height);
            const glm::ivec2 pixel(screen.x, kHeight - 1 - static_cast<int>(screen.y));
            // Widened to signed ints before subtracting, because in bytes 10 - 20 would wrap to
            // 246.
            const glm::ivec3 d = glm::abs(glm::ivec3(glm::u8vec3(seated.Pixel(pixel.x, pixel.y))) -
                                          glm::ivec3(glm::u8vec3(desktop.Pixel(texel.x, texel.y))));
            matching += d.r + d.g + d.b < 60;
            ++samples;
        }
    // With 81 samples the bound is 64, so at least 65 points must match.
    EXPECT_GT(matching, samples * 8 / 10)
        << matching << " of " << samples << " points show the desktop's colour";
}

TEST_F(WindowedGameTest, ChineseLabelsOfTheDesktopAreDrawnInGlyphs) {
    Run("sit");
    console_->RunFrames(1);
    engine::Text* label = DarkChineseLabel(Object("ScreenCanvas"));
    ASSERT_NE(label, nullptr) << "the desktop shows a Chinese label in dark ink";
    const auto* canvas = Object("ScreenCanvas").GetComponent<engine::Canvas>();
    // Taken before the text is cleared, so both counts look at the same area whatever the layout
    // does afterwards.
    const engine::Rect inCanvas = label->GetComponent<engine::RectTransform>()->PixelRect();
    auto darkInLabel = [&] {
        const Image desktop = WorldCanvasImage("ScreenCanvas");
        // From canvas units to image pixels, as the two sizes may differ: a 1280-wide canvas in a
        // 640-wide image scales by 0.5.
        const glm::vec2 scale = glm::vec2(desktop.width, desktop.height) / canvas->PixelSize();
        const engine::Rect r{inCanvas.min * scale, inCanvas.max * scale};
        return DarkPixels(desktop, ImageRect(r, {desktop.width, desktop.height}), 110);
    };
    const int withText = darkInLabel();
    const std::string text = label->text;
    // Emptying the label and counting again separates the glyphs' dark pixels from any in the
    // background. The frame run in between comes before the second picture.
    label->text.clear();
    console_->RunFrames(1);
    const int withoutText = darkInLabel();
    EXPECT_GT(withText, withoutText + 20) << "'" << text << "' is drawn in glyphs";
}

TEST_F(WindowedGameTest, TheBackKeyAndAClickOnAHudButtonComeThroughSdl) {
    engine::GameObject& panel = Object("HUDCanvas/QuitGamePanel");
    PressKey(SDL_SCANCODE_ESCAPE);
    // Stops the test here if the panel never opened; otherwise the last check would pass without
    // any click working.
    ASSERT_TRUE(panel.activeSelf()) << "the back key opens the quit panel";
    Click(ScreenCentreOf("HUDCanvas/QuitGamePanel/Box/CancelButton"));
    EXPECT_FALSE(panel.activeSelf()) << "the click on 继续游戏 closes it";
}

TEST_F(WindowedGameTest, SeatedClicksReachTheDesktopThroughTheCamera) {
    Run("sit");
    console_->RunFrames(2);
    engine::Button* target = nullptr;
    // The raycast at the button's own centre must return that button, so one covered by another
    // control is passed over.
    for (engine::Button* button : app_->scene().FindObjectsOfType<engine::Button>()) {
        const auto* rect = button->GetComponent<engine::RectTransform>();
        if (rect->canvas()->gameObject().name == "ScreenCanvas" && button->interactable &&
            engine::EventSystem::RaycastCanvas(*rect->canvas(), rect->PixelRect().center()).control ==
                button) {
            target = button;
            break;
        }
    }
    ASSERT_NE(target, nullptr) << "the desktop has a button on top";
    int clicks = 0;
    target->AddListener([&clicks] { ++clicks; });
    const glm::vec2 canvasPixel = target->GetComponent<engine::RectTransform>()->PixelRect().center();
    Click(ScreenPixelOfCanvasPoint("LaptopScreen", canvasPixel));
    EXPECT_EQ(clicks, 1) << target->gameObject().name;

    Run("stand");
    console_->RunFrames(1);
    // The point is projected again because standing may move the camera. The count is cumulative,
    // so it must still be 1.
    Click(ScreenPixelOfCanvasPoint("LaptopScreen", canvasPixel));
    EXPECT_EQ(clicks, 1) << "standing, the screen takes no touches";
}

// The game binary itself, windowed, driven by a script that seats the player and photographs.
TEST(WindowedBinaryTest, AScriptPlaysAndPhotographsTheWindowedGame) {
    TempFolder folder;
    const std::string script = folder.File("scenario.txt"), shot = folder.File("seated.png");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << "frames 2\nsit\nframes 2\nscreenshot " << shot << "\n";
    const std::string command = std::string(UPNEST_BINARY) + " --screen 640x360 --data-dir " + folder.path() +
                                " --script " + script + " > " + folder.File("log.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::optional<Image> image = engine::gfx::ReadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_GT(DistinctColours(*image), 50);
}

}  // namespace
