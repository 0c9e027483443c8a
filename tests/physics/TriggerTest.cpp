// 3D trigger contacts: a box that comes to touch a trigger is announced once to both sides, again only
// after it has left; a handler may take colliders out of the world.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Transform.h"
#include "tests/physics/PhysicsScene.h"

namespace {

// Moves a solid box in and out of a trigger and checks who is told of it. An EnterLog on both
// objects records the name of the other side, and can also deactivate that side from within the
// handler. MoveTo places the mover, syncs it and steps the scene once, so the logs are read after
// it returns.
class EnterLog : public engine::ComponentOf<EnterLog> {
public:
    std::vector<std::string> entered;  // names of the other side, in order
    bool deactivateOther = false;
    void OnTriggerEnter(engine::BoxCollider& other) override {
        entered.push_back(other.gameObject().name);
        if (deactivateOther) other.gameObject().SetActive(false);
    }
};

class TriggerTest : public ::testing::Test {
protected:
    // The half sizes are 1 and 0.5, so the boxes overlap while the mover's x is within 1.5 of the
    // trigger. It starts clear of it at 5.
    void SetUp() override {
        trigger = &world.Box("Trigger", {0, 0, 0}, {2, 2, 2}, 0, true);
        mover = &world.Box("Mover", {5, 0, 0}, {1, 1, 1});
        triggerLog = &trigger->gameObject().AddComponent<EnterLog>();
        moverLog = &mover->gameObject().AddComponent<EnterLog>();
        world.scene.Start();
    }
    void MoveTo(glm::vec3 at) {
        mover->transform().localPosition = at;
        // Must come before the step, which would otherwise test the collider at its old place.
        mover->SyncTransform();
        world.scene.Step(0.016);
    }

    PhysicsScene world;
    engine::BoxCollider* trigger = nullptr;
    engine::BoxCollider* mover = nullptr;
    EnterLog* triggerLog = nullptr;
    EnterLog* moverLog = nullptr;
};

TEST_F(TriggerTest, AnEnterIsAnnouncedOnceToBothSidesAndAgainOnlyAfterLeaving) {
    MoveTo({5, 0, 0});
    EXPECT_TRUE(triggerLog->entered.empty());
    // At 1.2 the mover spans 0.7 to 1.7 and enters; at 0 it is still inside, so nothing new is
    // announced.
    MoveTo({1.2f, 0, 0});
    MoveTo({0, 0, 0});
    EXPECT_EQ(triggerLog->entered, std::vector<std::string>{"Mover"});
    EXPECT_EQ(moverLog->entered, std::vector<std::string>{"Trigger"});
    MoveTo({5, 0, 0});
    MoveTo({0.5f, 0, 0});
    EXPECT_EQ(triggerLog->entered.size(), 2u);
}

TEST_F(TriggerTest, TwoSolidBoxesThatTouchAnnounceNothing) {
    trigger->isTrigger = false;
    // Hands the changed isTrigger on to the world.
    trigger->SyncTransform();
    MoveTo({0, 0, 0});
    EXPECT_TRUE(triggerLog->entered.empty());
    EXPECT_TRUE(moverLog->entered.empty());
}

TEST_F(TriggerTest, AHandlerMayTakeTheOtherSideOutOfTheWorld) {
    triggerLog->deactivateOther = true;
    MoveTo({0, 0, 0});
    EXPECT_FALSE(mover->gameObject().activeSelf());
    EXPECT_EQ(triggerLog->entered.size(), 1u);
    EXPECT_TRUE(moverLog->entered.empty()) << "a side taken out hears nothing";
    // The mover is out of the world, so another step must not announce the pair again.
    world.scene.Step(0.016);
    EXPECT_EQ(triggerLog->entered.size(), 1u);
}

}  // namespace
