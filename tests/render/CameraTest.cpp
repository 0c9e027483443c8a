// Which camera is the main one, and the matrices it hands to OpenGL.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// These tests set up cameras in bare scenes and check that the main camera is chosen per scene by
// depth among those active and enabled, and that its matrices put what lies ahead at negative z.
TEST(CameraTest, MainIsTheEnabledCameraOfHighestDepthInThatScene) {
    Scene scene, other;
    Camera& low = scene.CreateObject("low").AddComponent<Camera>();
    Camera& high = scene.CreateObject("high").AddComponent<Camera>();
    high.depth = 5;
    Camera& elsewhere = other.CreateObject("elsewhere").AddComponent<Camera>();
    elsewhere.depth = 9;
    scene.Start();
    other.Start();
    EXPECT_EQ(Camera::main(scene), &high);
    // Deactivating the object and, below, disabling the component each take a camera out of the
    // choice.
    high.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(scene), &low);
    low.SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
    EXPECT_EQ(Camera::main(other), &elsewhere);
}

TEST(CameraTest, CameraSpaceLooksDownMinusZ) {
    Scene scene;
    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
    camera.transform().localPosition = {1, 2, 3};
    camera.transform().SetLocalEulerAngles({0, 90, 0});  // facing world +X
    // The point lies 11 - 1 = 10 units ahead along +X, so it lands at z = -10 in camera space.
    const glm::vec4 ahead = camera.WorldToCameraMatrix() * glm::vec4(11, 2, 3, 1);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.z, -10.0f, 1e-4f);
    const glm::vec4 clip = camera.ProjectionMatrix(16.0f / 9.0f) * ahead;
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

}  // namespace
