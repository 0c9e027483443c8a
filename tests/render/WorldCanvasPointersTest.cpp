// Touches through the camera onto a world canvas's surface reach the canvas's controls.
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

GameObject& MakeRect(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    object.AddComponent<Image>();
    return object;
}

class WorldCanvasPointersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        app.screen = {static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
        app.RegisterScene(0, [this](Scene& scene) { Build(scene); });
        app.LoadScene(0);
        app.RunFrame(0.016);
    }
    // The camera at the origin looks along +Z at a 1.6 x 0.9 surface 1 m away, which shows a 1920 x 1080
    // canvas with a button in its right half; the screen's own canvas has a panel in its top-left corner.
    void Build(Scene& scene) {
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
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
        MakeRect(world, "Button", {960, 0}, {960, 1080}).AddComponent<Button>().AddListener([this] {
            ++clicks;
        });
        GameObject& screen = scene.CreateObject("ScreenCanvas");
        screen.AddComponent<RectTransform>();
        screen.AddComponent<Canvas>();
        MakeRect(screen, "Panel", {0, 540}, {960, 540});
    }
    bool Touch(TouchPhase phase, glm::vec2 pixel) {
        const bool taken = pointers.Handle(app.scene(), 1, phase, pixel, kScreen);
        app.RunFrame(0.016);
        return taken;
    }

    Application app;
    WorldCanvasPointers pointers;
    MeshRenderer* mesh = nullptr;
    int clicks = 0;
};

TEST_F(WorldCanvasPointersTest, ATapOnTheSurfaceClicksTheCanvasButtonUnderIt) {
    EXPECT_TRUE(Touch(TouchPhase::Began, {800, 300}));
    EXPECT_TRUE(Touch(TouchPhase::Ended, {800, 300}));
    EXPECT_EQ(clicks, 1);
    // The left half of the canvas has no button: the touch reaches the canvas but clicks nothing.
    Touch(TouchPhase::Began, {500, 300});
    Touch(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasPointersTest, WhatTheSurfaceDoesNotTakeStaysWithTheScreen) {
    struct Case {
        const char* what;
        glm::vec2 pixel;
    };
    const Case cases[] = {{"outside the surface", {1270, 10}}, {"under the screen's own panel", {320, 600}}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Touch(TouchPhase::Began, c.pixel)) << c.what;
        EXPECT_FALSE(Touch(TouchPhase::Ended, c.pixel)) << c.what;
    }
    mesh->canvasPointers = false;  // the surface is not in use
    EXPECT_FALSE(Touch(TouchPhase::Began, {800, 300}));
    EXPECT_FALSE(Touch(TouchPhase::Ended, {800, 300}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldCanvasPointersTest, AFingerThatLeavesTheSurfaceReleasesWithoutAClick) {
    EXPECT_TRUE(Touch(TouchPhase::Began, {800, 300}));
    EXPECT_TRUE(Touch(TouchPhase::Moved, {1275, 300}));
    EXPECT_TRUE(Touch(TouchPhase::Ended, {1275, 300}));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
