// The flattening: the object tagged "Laptop" entering the trigger halves the object's depth every frame.
#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "player/HouseSmashed.h"
#include "tests/physics/PhysicsScene.h"

namespace {

// Moves a box into a trigger twice, first untagged and then tagged "Laptop", and checks that only
// the second entry sets the flag that starts the flattening. After that, plain frames halve the
// local z scale until it is flat, while x and y stay at 1.
TEST(HouseSmashedTest, TheLaptopEnteringFlattensTheObjectHalvingItsDepthEachFrame) {
    PhysicsScene world;
    engine::BoxCollider* trigger = &world.Box("Box", {0, 0, 0}, {2, 2, 2}, 0, true);
    engine::BoxCollider* mover = &world.Box("Mover", {5, 0, 0}, {1, 1, 1});
    auto& smashed = trigger->gameObject().AddComponent<HouseSmashed>();
    world.scene.Start();
    auto MoveTo = [&](glm::vec3 at) {
        mover->transform().localPosition = at;
        mover->SyncTransform();
        world.scene.Step(0.016);
    };
    MoveTo({0, 0, 0});
    EXPECT_FALSE(smashed.isff) << "only the laptop flattens it";
    mover->gameObject().tag = "Laptop";
    // The mover has to leave first, so that coming back is a new entry and not a continued
    // overlap. At x 5 it spans 4.5 to 5.5, clear of the trigger's -1 to 1.
    MoveTo({5, 0, 0});
    MoveTo({0, 0, 0});
    ASSERT_TRUE(smashed.isff);
    // The depth is read here instead of being taken as 1, so it does not matter whether the
    // entering frame already halved it.
    const float depth = trigger->transform().localScale.z;
    world.scene.Step(0.016);
    EXPECT_FLOAT_EQ(trigger->transform().localScale.z, depth * 0.5f);
    for (int frame = 0; frame < 20; ++frame) world.scene.Step(0.016);
    EXPECT_LE(trigger->transform().localScale.z, HouseSmashed::kFlatScale);
    // The last halving starts above kFlatScale, so it ends above half of it. Twenty halvings
    // without a stop would leave about a millionth of the depth.
    EXPECT_GT(trigger->transform().localScale.z, HouseSmashed::kFlatScale / 2) << "it stops once flat";
    EXPECT_FLOAT_EQ(trigger->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(trigger->transform().localScale.y, 1);
}

}  // namespace
