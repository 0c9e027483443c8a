// Transforms: Euler angles, world matrices and the axis convention.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Pins down the engine's rotation and parenting conventions: forward is +Z, a yaw of 90 turns it
// to +X and a pitch of 90 to -Y. Vectors are compared per axis within 1e-4, which absorbs float
// rounding.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, YawTurnsRightAndPitchLooksDown) {
    Scene scene;
    Transform& t = scene.CreateObject("t").transform();
    ExpectNear(t.forward(), {0, 0, 1});
    t.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    t.SetLocalEulerAngles({90, 0, 0});
    ExpectNear(t.forward(), {0, -1, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    // Each pitch stays within 90 degrees of level (350 is -10), since beyond that another triple
    // describes the same rotation.
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 190, 300}};
    for (glm::vec3 degrees : cases) {
        const glm::quat q = QuaternionFromEuler(degrees);
        ExpectNear(EulerFromQuaternion(q), degrees);
    }
}

TEST(TransformTest, WorldPositionComposesParents) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child", &parent).transform();
    parent.localPosition = {10, 0, 0};
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.localScale = glm::vec3(2.0f);
    child.localPosition = {0, 0, 1};
    // Scale, then rotation, then offset: (0,0,1) doubles to (0,0,2), yaw turns it to (2,0,0), and
    // adding (10,0,0) gives 12.
    ExpectNear(child.position(), {12, 0, 0});
    child.SetPosition({0, 5, 0});
    ExpectNear(child.position(), {0, 5, 0});
    // Passing true keeps the world pose, so the local values become the world ones.
    child.SetParent(nullptr, true);
    ExpectNear(child.localPosition, {0, 5, 0});
    ExpectNear(child.forward(), {1, 0, 0});
}

}  // namespace
