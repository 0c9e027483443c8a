// A scrolled list drawn through the real renderer in a window (under Xvfb) and read back: the mask
// clips the rows, those out of view are not drawn, and labels keep their layouts until they change.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// A canvas with a masked list of rows and a title is drawn into a hidden window, and the tests
// read single pixels back. The canvas reference size equals the window size, so one canvas unit is
// one pixel and the expected places can be worked out from these constants. A change to the list's
// position needs an application frame before Draw.
constexpr int kWidth = 320, kHeight = 180;
constexpr int kRows = 40;
constexpr float kPitch = 30.0f;  // a 20-unit row and 10 units of space
// The viewport, in pixels from the top-left: x 100..220, y 40..140.
constexpr int kLeft = 100, kRight = 220, kTop = 40, kBottom = 140;

class ClippedListTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = gfx::Window::Create({.title = "list", .width = kWidth, .height = kHeight, .resizable = false,
                                      .hidden = true, .vsync = false});
        ASSERT_TRUE(window) << "no window: run under xvfb-run";
        renderer = gfx::Renderer::Create(*window);
        ASSERT_TRUE(renderer);
        scenes = std::make_unique<SceneRenderer>(*renderer, UPNEST_PACKAGED_DATA_DIR);
        app.screen = {kWidth, kHeight};
        app.RegisterScene(0, [this](Scene& scene) { Build(scene); });
        app.LoadScene(0);
        app.RunFrame(0.016);
    }
    void Build(Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().referenceResolution = {kWidth, kHeight};
        GameObject& viewport = scene.CreateObject("Viewport", &root.transform());
        auto& view = viewport.AddComponent<RectTransform>();
        view.anchorMin = view.anchorMax = view.pivot = {0, 0};
        // The viewport is anchored at the bottom-left, while the constants count from the top, so
        // its lower edge is at 180 - 140 = 40.
        view.anchoredPosition = {kLeft, kHeight - kBottom};
        view.sizeDelta = {kRight - kLeft, kBottom - kTop};
        viewport.AddComponent<RectMask>();
        GameObject& list = scene.CreateObject("Content", &viewport.transform());
        content = &list.AddComponent<RectTransform>();
        // Pinned by its top-left corner, so raising anchoredPosition.y scrolls the list up by that
        // many units.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        content->sizeDelta = {kRight - kLeft, kRows * kPitch};
        auto& grid = list.AddComponent<GridLayoutGroup>();
        grid.cellSize = {kRight - kLeft, kPitch - 10};
        grid.spacing = {0, 10};
        for (int i = 0; i < kRows; ++i) {
            GameObject& row = scene.CreateObject("Row", &list.transform());
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>().color = {1, 1, 1, 1};
        }
        GameObject& title = scene.CreateObject("Title", &root.transform());
        title.AddComponent<RectTransform>().Stretch(0, kHeight - 30, 0, 0);
        label = &title.AddComponent<Text>();
        label->text = "列表";
        label->fontSize = 24;
    }
    gfx::Image Draw() {
        renderer->BeginFrame();
        scenes->DrawScreenCanvases(app.scene(), 0.0);
        return *renderer->ReadPixels();
    }
    // Rows and title are white, so one channel is enough to tell them from the background.
    static bool Lit(const gfx::Image& image, int x, int y) { return image.Pixel(x, y).r > 128; }
    static int LitOutsideTheViewport(const gfx::Image& image) {
        int lit = 0;
        for (int y = 30; y < kHeight; ++y)  // below the title
            for (int x = 0; x < kWidth; ++x)
                if (x < kLeft || x >= kRight || y < kTop || y >= kBottom) lit += Lit(image, x, y);
        return lit;
    }

    // The order matters: members are destroyed in reverse, so the scene renderer goes before the
    // renderer it was built on, and that before its window. The two plain pointers at the end
    // refer to objects owned by the application's scene.
    Application app;
    std::unique_ptr<gfx::Window> window;
    std::unique_ptr<gfx::Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
    RectTransform* content = nullptr;
    Text* label = nullptr;
};

TEST_F(ClippedListTest, TheMaskShowsTheScrolledRowsAndNothingBeyond) {
    // The list moves up by 305. Row 10 spans 300 to 320 in the list, so 15 units remain, at window
    // y 40 to 55. Rows 11 and 12 follow at 65 to 85 and 95 to 115, and row 13 starts at 125 and is
    // cut at 140. The lit samples below, 42, 75, 105 and 138, hit one row each.
    content->anchoredPosition.y = 10 * kPitch + 5;  // row 10 starts 5 units above the viewport's top
    app.RunFrame(0.016);
    const gfx::Image image = Draw();
    // The picture is written only when this variable is set and has no bearing on the result.
    if (const char* shots = std::getenv("UPNEST_TEST_SHOTS")) gfx::WritePng(std::string(shots) + "/clipped_list.png", image);
    EXPECT_EQ(LitOutsideTheViewport(image), 0);
    // Row 10 shows its last 15 units, then a row every 30 units: rows 11, 12 and 13 (cut at the bottom).
    for (int y : {kTop + 2, kTop + 35, kTop + 65, kBottom - 2}) EXPECT_TRUE(Lit(image, 160, y)) << y;
    // These fall at 60, 90 and 120, in the middle of the three gaps.
    for (int y : {kTop + 20, kTop + 50, kTop + 80}) EXPECT_FALSE(Lit(image, 160, y)) << "space between rows " << y;
    EXPECT_TRUE(Lit(image, kLeft + 1, kTop + 2) && Lit(image, kRight - 1, kTop + 2)) << "rows span the viewport";
}

TEST_F(ClippedListTest, LabelsAreLaidOutAgainOnlyWhenTheirTextChanges) {
    Draw();
    const uint64_t first = scenes->canvases().layouts().layoutsMade();
    Draw();
    EXPECT_EQ(scenes->canvases().layouts().layoutsMade(), first) << "unchanged: kept";
    const gfx::Image before = Draw();
    label->text = "列表列表列表";
    const gfx::Image after = Draw();
    // The title is the only label, so its new text costs exactly one more layout.
    EXPECT_EQ(scenes->canvases().layouts().layoutsMade(), first + 1);
    int changed = 0;
    // Only the title's strip at the top is compared, so the rows cannot add to the count.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < kWidth; ++x) changed += Lit(before, x, y) != Lit(after, x, y);
    EXPECT_GT(changed, 50) << "the new text is drawn";
}

}  // namespace
