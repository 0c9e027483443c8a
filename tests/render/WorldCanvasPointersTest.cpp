// Touches queued as any backend queues them reach a world canvas's controls through the camera, in the
// frame they are applied.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldCanvasPointers.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

constexpr glm::vec2 kScreen{1280, 720};

Button& MakeButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size, int& clicks) {
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.AddListener([&clicks] { ++clicks; });
    return button;
}

// A control that keeps its drags and records where the finger was, in its canvas's pixels.
class DragRecorder : public ComponentOf<DragRecorder, Selectable> {
public:
    bool WantsDrag() const override { return true; }
    void OnDrag(glm::vec2 pixel) override { drags.push_back(pixel); }
    std::vector<glm::vec2> drags;
};

class WorldCanvasPointersTest : public ::testing::Test {
protected:
    // Screen pixels of the fixture's view.
    static constexpr glm::vec2 kOnRightButton{800, 300};
    static constexpr glm::vec2 kOnBareCanvas{500, 300};      // the canvas's bottom-left quarter
    static constexpr glm::vec2 kUnderScreenPanel{320, 600};  // over the canvas's top-left button
    static constexpr glm::vec2 kOffSurface{1275, 300};

    void SetUp() override {
        Input::Reset();
        app.screen = {static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
        app.RegisterScene(0, [this](Scene& scene) { Build(scene); });
        app.LoadScene(0);
        app.RunFrame(0.016);
    }
    // The camera at the origin looks along +Z at a 1.6 x 0.9 surface 1 m away, which shows a 1920 x 1080
    // canvas with a button in its right half and one in its top-left quarter; the screen's own canvas
    // has a button in its top-left corner, over the latter.
    void Build(Scene& scene) {
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        scene.CreateObject("WorldCanvasPointers").AddComponent<WorldCanvasPointers>();
        scene.CreateObject("Camera").AddComponent<Camera>();
        GameObject& surface = scene.CreateObject("Surface");
        surface.transform().localPosition = {0, 0, 1};
        surface.transform().localScale = {1.6f, 0.9f, 1};
        mesh = &surface.AddComponent<MeshRenderer>();
        mesh->shape = MeshRenderer::Shape::Quad;
        mesh->canvasTexture = "WorldCanvas";
        mesh->canvasPointers = true;
        GameObject& world = scene.CreateObject("WorldCanvas");
        world.AddComponent<RectTransform>();
        world.AddComponent<Canvas>().mode = Canvas::Mode::World;
        right = &MakeButton(world, "Right", {960, 0}, {960, 1080}, rightClicks).gameObject();
        MakeButton(world, "TopLeft", {0, 540}, {960, 540}, topLeftClicks);
        GameObject& screen = scene.CreateObject("ScreenCanvas");
        screen.AddComponent<RectTransform>();
        screen.AddComponent<Canvas>();
        panel = &MakeButton(screen, "Panel", {0, 540}, {960, 540}, panelClicks).gameObject();
    }
    void Touch(TouchPhase phase, glm::vec2 pixel) {
        Input::QueueTouch(1, phase, pixel);
        app.RunFrame(0.016);
    }
    void Tap(glm::vec2 pixel) {
        Touch(TouchPhase::Began, pixel);
        Touch(TouchPhase::Ended, pixel);
    }

    Application app;
    MeshRenderer* mesh = nullptr;
    GameObject* right = nullptr;
    GameObject* panel = nullptr;
    int rightClicks = 0, topLeftClicks = 0, panelClicks = 0;
};

TEST_F(WorldCanvasPointersTest, ATapOnTheSurfaceClicksTheCanvasButtonUnderIt) {
    Tap(kOnRightButton);
    EXPECT_EQ(rightClicks, 1) << "in the frame the finger lifts";
    Tap(kOnBareCanvas);
    EXPECT_EQ(rightClicks + topLeftClicks, 1) << "where the canvas has no button nothing clicks";
}

TEST_F(WorldCanvasPointersTest, TheScreensOwnUiOverTheSurfaceTakesTheTouch) {
    Tap(kUnderScreenPanel);
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(topLeftClicks, 0);
}

TEST_F(WorldCanvasPointersTest, ASurfaceNotInUseTakesNoTouches) {
    mesh->canvasPointers = false;
    Tap(kOnRightButton);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(WorldCanvasPointersTest, AFingerBelongsToWhereItWentDownUntilItLifts) {
    struct Case {
        const char* what;
        glm::vec2 down, slid;
        int clicks;
    };
    const Case cases[] = {
        {"down on the button, lifted off the surface", kOnRightButton, kOffSurface, 0},
        {"down off the surface, lifted over the button", kOffSurface, kOnRightButton, 0},
        {"down on the button, off the surface and back", kOnRightButton, kOffSurface, 1},
    };
    for (const Case& c : cases) {
        rightClicks = 0;
        Touch(TouchPhase::Began, c.down);
        Touch(TouchPhase::Moved, c.slid);
        if (c.clicks) Touch(TouchPhase::Moved, c.down);
        Touch(TouchPhase::Ended, c.clicks ? c.down : c.slid);
        EXPECT_EQ(rightClicks, c.clicks) << c.what;
    }
}

// What a browser asks inside the touch's own event, before any frame has seen it, is what the event path
// then does with that touch.
TEST_F(WorldCanvasPointersTest, TheControlUnderAPressIsTheOneTheTouchThenPresses) {
    const WorldCanvasPointers& pointers = *app.scene().FindObjectOfType<WorldCanvasPointers>();
    struct Case {
        const char* what;
        glm::vec2 at;
        bool surfaceInUse;
        GameObject* pressed;
    };
    const Case cases[] = {
        {"a canvas button through the camera", kOnRightButton, true, right},
        {"the screen's own button over the surface", kUnderScreenPanel, true, panel},
        {"the canvas where it has no button", kOnBareCanvas, true, nullptr},
        {"off the surface", kOffSurface, true, nullptr},
        {"a surface not in use", kOnRightButton, false, nullptr},
    };
    for (const Case& c : cases) {
        mesh->canvasPointers = c.surfaceInUse;
        const Selectable* predicted = pointers.ControlUnder(c.at, kScreen);
        Touch(TouchPhase::Began, c.at);
        const Selectable* pressed = nullptr;
        for (GameObject* control : {right, panel})
            if (control->GetComponent<Button>()->pressed()) pressed = control->GetComponent<Button>();
        Touch(TouchPhase::Ended, c.at);
        EXPECT_EQ(predicted, pressed) << c.what;
        EXPECT_EQ(pressed ? &pressed->gameObject() : nullptr, c.pressed) << c.what;
    }
}

// A finger that drags past the surface's edge goes on along the canvas's plane: a scroll view follows it
// on, and does not jump to the canvas's corner.
TEST_F(WorldCanvasPointersTest, ADragPastTheSurfacesEdgeCarriesOnBeyondTheCanvas) {
    right->GetComponent<Button>()->SetEnabled(false);
    auto& recorder = right->AddComponent<DragRecorder>();
    Touch(TouchPhase::Began, kOnRightButton);
    Touch(TouchPhase::Moved, kOnRightButton + glm::vec2(200, 0));
    Touch(TouchPhase::Moved, kOffSurface + glm::vec2(400, 0));
    Touch(TouchPhase::Ended, kOffSurface + glm::vec2(400, 0));
    ASSERT_GE(recorder.drags.size(), 2u);
    EXPECT_GT(recorder.drags[1].x, 1920.0f) << "beyond the canvas's right edge, not at a corner";
    EXPECT_GT(recorder.drags[1].x, recorder.drags[0].x);
    EXPECT_NEAR(recorder.drags[1].y, recorder.drags[0].y, 1.0f) << "moved sideways only";
}

}  // namespace
