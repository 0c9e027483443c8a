// The character controller in a small room: a floor, a wall across +Z, a low step and a high ledge.
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"
#include "tests/physics/PhysicsScene.h"

namespace {

constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.8f;
constexpr float kSkin = 0.02f;

class CharacterControllerTest : public ::testing::Test {
protected:
    // The floor's top is y = 0; the wall's face is z = 5; the step (0.2 high) and the ledge (0.6 high)
    // start at x = 5.
    void SetUp() override {
        world.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        world.Box("Wall", {0, 1.5f, 5.5f}, {40, 3, 1});
        world.Box("Step", {6, 0.1f, -3}, {2, 0.2f, 2});
        world.Box("Ledge", {6, 0.3f, 0}, {2, 0.6f, 2});
        engine::GameObject& body = world.scene.CreateObject("Body");
        controller = &body.AddComponent<engine::CharacterController>();
        controller->radius = kRadius;
        controller->height = kHeight;
        // Half the height up, so the transform's position is at the feet; Feet, PlaceFeet and the
        // expected heights rely on it.
        controller->center = {0, kHeight / 2, 0};
        controller->skinWidth = kSkin;
        // Lies between the two obstacles: 0.2 can be climbed, 0.6 cannot.
        controller->stepOffset = 0.3f;
        world.scene.Start();
    }
    glm::vec3 Feet() const { return controller->transform().position(); }
    // Writes the position without going through Move, so it can put the body inside a collider.
    // The object has no parent, so local is world.
    void PlaceFeet(glm::vec3 at) { controller->transform().localPosition = at; }
    // Moves in small steps, as frames do.
    void Walk(glm::vec3 motion, int steps = 20) {
        for (int i = 0; i < steps; ++i) controller->Move(motion / static_cast<float>(steps));
    }

    PhysicsScene world;
    engine::CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStaysThere) {
    PlaceFeet({0, 2, 0});
    // Asks for 12 units down where about 2 are free; the surplus presses on the floor and must not
    // sink the body.
    for (int frame = 0; frame < 120; ++frame) controller->Move({0, -0.1f, 0});
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().x, 0.0f, 1e-4f) << "straight down";
    controller->Move({0, 0.5f, 0});
    EXPECT_FALSE(controller->isGrounded()) << "going up meets nothing";
}

TEST_F(CharacterControllerTest, WalkingIntoAWallStopsAtIt) {
    PlaceFeet({0, kSkin, 0});
    Walk({0, 0, 10});
    EXPECT_NEAR(Feet().z, 5.0f - kRadius - kSkin, 0.01f);
    EXPECT_NEAR(Feet().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
}

TEST_F(CharacterControllerTest, WalkingSlantwiseIntoAWallSlidesAlongIt) {
    PlaceFeet({-4, kSkin, 4});
    Walk({-3, 0, 3});
    EXPECT_NEAR(Feet().z, 5.0f - kRadius - kSkin, 0.01f);
    EXPECT_NEAR(Feet().x, -7.0f, 0.05f) << "the part along the wall is kept";
}

TEST_F(CharacterControllerTest, ClimbsAStepButNotALedge) {
    PlaceFeet({3, kSkin, -3});
    // The motion is level, so the rise to 0.22 comes from climbing. x = 6 is the middle of the
    // step, which spans 5 to 7.
    Walk({3, 0, 0});
    EXPECT_NEAR(Feet().x, 6.0f, 0.01f);
    EXPECT_NEAR(Feet().y, 0.2f + kSkin, 0.02f) << "on the step";

    PlaceFeet({3, kSkin, 0});
    Walk({3, 0, 0});
    EXPECT_NEAR(Feet().x, 5.0f - kRadius - kSkin, 0.01f) << "stopped at the ledge";
    EXPECT_LT(Feet().y, 0.1f);
}

TEST_F(CharacterControllerTest, TriggersDoNotStopIt) {
    world.Box("Doorway", {0, 1, 2}, {4, 2, 0.2f}, 0, true);
    PlaceFeet({0, kSkin, 0});
    Walk({0, 0, 3});
    EXPECT_NEAR(Feet().z, 3.0f, 1e-3f);
    engine::RaycastHit hit;
    // The doorway's face at z = 1.9 is nearer than the wall's at 5, so the ray reports it.
    ASSERT_TRUE(engine::Physics::Raycast(world.scene, {0, 1, 0}, {0, 0, 1}, 10, engine::Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.transform->gameObject().name, "Doorway") << "the queries see it";
}

TEST_F(CharacterControllerTest, AStartInsideAColliderIsPushedOut) {
    PlaceFeet({0, -0.2f, 0});  // sunk into the floor
    // The motion is a small one downward, so the rise of about 0.2 has to come from the push out
    // of the floor.
    controller->Move({0, -0.01f, 0});
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, ADisabledControllerOrABadMotionDoesNotMove) {
    PlaceFeet({0, kSkin, 0});
    controller->SetEnabled(false);
    controller->Move({0, 0, 1});
    EXPECT_EQ(Feet(), glm::vec3(0, kSkin, 0));
    controller->SetEnabled(true);
    controller->Move({0, 0, std::numeric_limits<float>::quiet_NaN()});
    controller->Move({std::numeric_limits<float>::infinity(), 0, 0});
    EXPECT_EQ(Feet(), glm::vec3(0, kSkin, 0));
}

TEST(CharacterControllerWithoutCollidersTest, MovesFreely) {
    engine::Scene scene;
    auto& controller = scene.CreateObject("Body").AddComponent<engine::CharacterController>();
    scene.Start();
    controller.Move({1, -2, 3});
    EXPECT_EQ(controller.transform().position(), glm::vec3(1, -2, 3));
    EXPECT_FALSE(controller.isGrounded());
}

}  // namespace
