// Rectangles, anchors and canvas scaling.
#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// One screen size with the scale it should give. A match of 0 follows the width, 1 the height, and
// values between mix the two ratios as powers: at 0.5 a 2400 x 1080 screen gives the square root
// of 1.25 times 1, about 1.118, not the plain average of 1.125.
struct LayoutCase {
    int screenW, screenH;
    float match;
    float expectedScale;
};

TEST(LayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    const LayoutCase cases[] = {
        {1920, 1080, 1.0f, 1.0f},  // the reference itself
        {2400, 1080, 1.0f, 1.0f},  // a 20:9 phone matched by height
        {1280, 720, 1.0f, 2.0f / 3.0f},
        {3840, 2160, 0.0f, 2.0f},  // matched by width
        {2400, 1080, 0.5f, std::sqrt(2400.0f / 1920.0f)},
    };
    // Nothing hands the application to the canvas, yet the canvas follows app.screen, so an
    // Application must exist while rectangles are measured.
    Application app;
    Scene scene;
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    for (const LayoutCase& c : cases) {
        app.screen = {c.screenW, c.screenH};
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-4f) << c.screenW << "x" << c.screenH;
        // Canvas width times scale must give back the screen's width: at 1280 x 720 that is 1920
        // units times 2/3.
        EXPECT_NEAR(canvas.CanvasRect().size().x * canvas.ScaleFactor(), c.screenW, 0.01f);
    }
}

TEST(LayoutTest, AnchorsPivotAndSizeDeltaPlaceAChild) {
    Application app;
    app.screen = {1920, 1080};
    Scene scene;
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("Panel", &root.transform());
    auto& p = panel.AddComponent<RectTransform>();
    // Insets of 100 at the sides and 50 at top and bottom leave (100, 50) to (1820, 1030).
    p.Stretch(100, 50, 100, 50);
    GameObject& corner = scene.CreateObject("Corner", &panel.transform());
    auto& c = corner.AddComponent<RectTransform>();
    // Anchors and pivot at the top right make the offset run from the panel's top-right corner to
    // the child's: (1820 - 10, 1030 - 20) is its max, and the size extends left and down from
    // there.
    c.anchorMin = c.anchorMax = c.pivot = {1, 1};
    c.anchoredPosition = {-10, -20};
    c.sizeDelta = {200, 100};

    const Rect pr = p.CanvasRect();
    EXPECT_EQ(pr.min, glm::vec2(100, 50));
    EXPECT_EQ(pr.max, glm::vec2(1820, 1030));
    const Rect cr = c.CanvasRect();
    EXPECT_EQ(cr.max, glm::vec2(1810, 1010));
    EXPECT_EQ(cr.min, glm::vec2(1610, 910));
    // Canvas units stay as they were; at a scale of 0.5 the corner (1810, 1010) becomes the pixel
    // (905, 505).
    app.screen = {960, 540};
    EXPECT_EQ(c.PixelRect().max, glm::vec2(905, 505));
}

// A canvas over the screen with a grid over all of it, set up by `configure`, holding `count` cells.
void LoadGridScene(Application& app, int count, std::vector<GameObject*>& cells,
                   const std::function<void(GridLayoutGroup&)>& configure) {
    // The builder is stored in the application, so count and configure are copied into it, while
    // cells is held by reference and must live for as long as the scene may be built.
    app.RegisterScene(0, [&cells, count, configure](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& list = scene.CreateObject("List", &root.transform());
        list.AddComponent<RectTransform>().Stretch();
        configure(list.AddComponent<GridLayoutGroup>());
        for (int i = 0; i < count; ++i) {
            cells.push_back(&scene.CreateObject("Cell", &list.transform()));
            cells.back()->AddComponent<RectTransform>();
        }
    });
    app.LoadScene(0);
}

// The grid keeps its placement between frames: every change it depends on must show in the next frame.
TEST(LayoutTest, GridPlacesItsChildrenAgainWhenTheyChange) {
    Application app;
    app.screen = {1920, 1080};
    std::vector<GameObject*> cells;
    GridLayoutGroup* grid = nullptr;
    LoadGridScene(app, 3, cells, [&](GridLayoutGroup& g) {
        grid = &g;
        grid->cellSize = {100, 100};
        grid->spacing = {0, 0};
        grid->constraintCount = 2;
    });
    app.RunFrame(0.016);
    const auto placedAt = [](const GameObject* cell) { return cell->GetComponent<RectTransform>()->anchoredPosition; };
    // With two cells to a row the third starts the second row. Positions count down from the
    // grid's top, hence the negative y.
    EXPECT_EQ(placedAt(cells[2]), glm::vec2(0, -100));

    GameObject& added = app.scene().CreateObject("Cell", &grid->transform());
    added.AddComponent<RectTransform>();
    app.RunFrame(0.016);
    EXPECT_EQ(placedAt(&added), glm::vec2(100, -100)) << "a child added";
    // A hidden child gives up its slot and the others move up, so the second cell takes the first
    // place.
    cells[0]->SetActive(false);
    app.RunFrame(0.016);
    EXPECT_EQ(placedAt(cells[1]), glm::vec2(0, 0)) << "a child hidden";
    app.scene().Destroy(*cells[1]);
    app.RunFrame(0.016);
    EXPECT_EQ(placedAt(cells[2]), glm::vec2(0, 0)) << "a child destroyed";
    // Two cells are left. Two to a row would put the added one at (100, 0); one to a row puts it
    // at (0, -100), so a placement kept from before fails the check.
    grid->constraintCount = 1;
    app.RunFrame(0.016);
    EXPECT_EQ(placedAt(&added), glm::vec2(0, -100)) << "the settings changed";
}

// Rows of a fixed number of cells share the grid's width out, padding on both sides, and follow it when the
// screen's shape widens the canvas.
TEST(LayoutTest, AGridThatFitsItsWidthSharesItOutAmongTheRowsCells) {
    Application app;
    app.screen = {1920, 1080};
    std::vector<GameObject*> cells;
    // Fitting replaces the cell width of 500 and keeps the height. At 1920 the padding takes 80
    // and the two gaps 40, leaving 1800 for three cells of 600; at 2400 the same sum gives 760.
    LoadGridScene(app, 4, cells, [](GridLayoutGroup& grid) {
        grid.cellSize = {500, 120};
        grid.spacing = {20, 20};
        grid.padding = {40, 10};
        grid.constraintCount = 3;
        grid.fitWidth = true;
    });
    // Both widths use the same scene, so the second pass shows that the grid follows a resize and
    // not just its first layout.
    for (const auto& [width, cell] : {std::pair{1920, 600.0f}, std::pair{2400, 760.0f}}) {
        SCOPED_TRACE(width);
        app.screen = {width, 1080};
        app.RunFrame(0.016);
        const auto rect = [&](int i) { return cells[i]->GetComponent<RectTransform>()->CanvasRect(); };
        EXPECT_EQ(rect(0).size(), glm::vec2(cell, 120));
        EXPECT_EQ(rect(0).min.x, 40.0f);
        EXPECT_EQ(rect(2).max.x, static_cast<float>(width) - 40.0f);
        EXPECT_EQ(rect(3).min, glm::vec2(40, 1080 - 10 - 120 - 20 - 120)) << "the next row";
    }
}

}  // namespace
