// From a screen pixel through the camera onto a canvas quad.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/ScreenRay.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

class ScreenRayTest : public ::testing::Test {
protected:
    ScreenRayTest()
        : camera(scene.CreateObject("Camera").AddComponent<Camera>()), quad(scene.CreateObject("Quad")) {
        // A 1.6 x 0.9 quad 1 m in front of a camera at the origin looking along +Z.
        quad.transform().localPosition = {0, 0, 1};
        quad.transform().localScale = {1.6f, 0.9f, 1};
    }
    std::optional<glm::vec2> CanvasPixel(glm::vec2 screenPixel) {
        return RayToQuadPixel(ScreenPointToRay(camera, screenPixel, kScreen), quad.transform(), kCanvas);
    }
    static constexpr glm::vec2 kScreen{1280, 720};
    static constexpr glm::vec2 kCanvas{1920, 1080};
    Scene scene;
    Camera& camera;
    GameObject& quad;
};

TEST_F(ScreenRayTest, TheRayThroughTheCentreLooksAlongTheCamera) {
    camera.transform().SetLocalEulerAngles({0, 90, 0});
    const Ray ray = ScreenPointToRay(camera, kScreen / 2.0f, kScreen);
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.direction.z, 0.0f, 1e-5f);
    // The top edge of the screen is half the vertical field of view up.
    const Ray top = ScreenPointToRay(camera, {640, 720}, kScreen);
    EXPECT_NEAR(glm::degrees(std::asin(top.direction.y)), camera.fieldOfView / 2, 0.01f);
}

// Where a world point appears on the screen, in pixels with the origin at the bottom-left.
glm::vec2 ScreenPixelOf(const Camera& camera, glm::vec3 world, glm::vec2 screen) {
    const glm::vec4 clip =
        camera.ProjectionMatrix(screen.x / screen.y) * camera.WorldToCameraMatrix() * glm::vec4(world, 1);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
}

TEST_F(ScreenRayTest, PointsOnTheQuadMapToCanvasPixelsFromTheBottomLeft) {
    struct Case {
        glm::vec3 world;
        glm::vec2 canvasPixel;
    };
    const Case cases[] = {
        {{0, 0, 1}, {960, 540}},            // the centre
        {{-0.4f, -0.225f, 1}, {480, 270}},  // a quarter in from the bottom-left corner
        {{0.79f, 0.44f, 1}, {1908, 1068}},  // just inside the top-right corner
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec2> pixel = CanvasPixel(ScreenPixelOf(camera, c.world, kScreen));
        ASSERT_TRUE(pixel) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(pixel->x, c.canvasPixel.x, 0.5f);
        EXPECT_NEAR(pixel->y, c.canvasPixel.y, 0.5f);
    }
}

TEST_F(ScreenRayTest, MissesBesideBehindAndFromTheBack) {
    EXPECT_FALSE(CanvasPixel(ScreenPixelOf(camera, {0.9f, 0, 1}, kScreen)));  // beside the quad
    quad.transform().localPosition = {0, 0, -1};                              // behind the camera
    EXPECT_FALSE(CanvasPixel(kScreen / 2.0f));
    quad.transform().localPosition = {0, 0, 1};
    quad.transform().SetLocalEulerAngles({0, 180, 0});  // its back toward the camera
    EXPECT_FALSE(CanvasPixel(kScreen / 2.0f));
}

}  // namespace
