// Bodies: the kinematic switch, impulses and forces in world units, the sync with Transforms under moved
// and scaled parents, template copies with bodies of their own, and the same steps giving the same places.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics2d/src/World2D.h"
#include "tests/physics2d/Physics2DScene.h"

namespace {

using engine::BodyType2D;
using engine::ForceMode2D;
using engine::Physics2D;
using engine::Rigidbody2D;

// Follows one block through free fall, a kinematic spell and free fall again. The switch must
// change how the world drives the body, not the velocity it has at that moment.
TEST(BodyTest, KinematicSwitchKeepsTheVelocityIgnoresGravityAndIsNotPushed) {
    Physics2DScene world;
    Rigidbody2D& block = world.Body("Block", {0, 0});
    world.Frames(10);
    const glm::vec2 falling = block.velocity();
    ASSERT_LT(falling.y, -1.0f);

    block.SetBodyType(BodyType2D::Kinematic);
    world.Frames(10);
    EXPECT_EQ(block.bodyType(), BodyType2D::Kinematic);
    EXPECT_NEAR(block.velocity().y, falling.y, 1e-4f) << "no gravity on a kinematic body";

    // Stopped first, so that its place can be compared exactly after the crate has landed. Both
    // are unit boxes, so the crate, dropped from 3 above, rests with its centre 0.5 + 0.5 = 1
    // above the block's.
    block.SetVelocity({0, 0});
    const glm::vec2 held = block.position();
    Rigidbody2D& crate = world.Body("Crate", {held.x, held.y + 3});
    auto& crateLog = crate.gameObject().AddComponent<ContactLog>();
    world.Frames(100);
    EXPECT_EQ(crateLog.Count("enter"), 1) << "a dynamic body touches a kinematic one";
    EXPECT_EQ(block.position(), held) << "and does not push it";
    EXPECT_NEAR(crate.position().y, held.y + 1.0f, 0.05f);

    block.SetBodyType(BodyType2D::Dynamic);
    world.Frames(10);
    EXPECT_LT(block.position().y, held.y - 0.1f) << "dynamic again: it falls";
}

TEST(BodyTest, ImpulseAndForceAreInWorldUnitsWhateverTheScale) {
    struct Case {
        float unitsPerMetre;
        ForceMode2D mode;
        glm::vec2 push;
        glm::vec2 velocity;  // expected after one fixed step, mass 2
    };
    // An impulse changes the velocity by push / mass at once: 3 / 2 = 1.5. A force also counts the
    // step's length: 10000 / 2 x 0.02 = 100. The same arithmetic holds at 100 units per metre, so
    // the scale must cancel out.
    const Case cases[] = {
        {1, ForceMode2D::Impulse, {3, 4}, {1.5f, 2}},
        {100, ForceMode2D::Impulse, {300, 400}, {150, 200}},
        {1, ForceMode2D::Force, {100, 0}, {1, 0}},  // 100 / 2 kg x 0.02 s
        {100, ForceMode2D::Force, {0, 10000}, {0, 100}},
    };
    for (const Case& c : cases) {
        Physics2DScene world;
        Physics2D::Configure(world.scene, {{0, 0}, c.unitsPerMetre, 0.02f});
        Rigidbody2D& ball = world.Body("Ball", {0, 0}, true);
        ball.SetMass(2);
        ball.AddForce(c.push, c.mode);
        world.Frames(1);
        const std::string what = "units per metre " + std::to_string(c.unitsPerMetre);
        EXPECT_NEAR(ball.velocity().x, c.velocity.x, 1e-3f * c.unitsPerMetre) << what;
        EXPECT_NEAR(ball.velocity().y, c.velocity.y, 1e-3f * c.unitsPerMetre) << what;
        // The push is given once, so these nine steps must add nothing to the velocity. In the
        // third case the ball moves 1 x 0.2 = 0.2 units; a force that stayed on would carry it
        // about 1.1, far beyond the tolerance of 0.04.
        world.Frames(9);
        EXPECT_NEAR(ball.position().x, c.velocity.x * 0.2f, 0.04f * c.unitsPerMetre)
            << what << ": moved for 0.2 s";
        EXPECT_NEAR(ball.transform().position().y, c.velocity.y * 0.2f, 0.04f * c.unitsPerMetre) << what;
    }
}

// The field doubles its children and turns them by 90 degrees: the car's local (1, 0) becomes (2,
// 0), then (0, 2), and from the field's (10, 5) the world place (10, 7).
TEST(BodyTest, BodyUnderAMovedTurnedScaledParentFollowsAndIsFollowed) {
    Physics2DScene world;
    Physics2D::Configure(world.scene, {{0, 0}, 1, 0.02f});
    engine::GameObject& field = world.Object("Field", {10, 5});
    field.transform().localScale = {2, 2, 1};
    field.transform().SetLocalEulerAngles({0, 0, 90});
    Rigidbody2D& car = world.Body("Car", {1, 0}, false, 0.0f);
    car.transform().SetParent(&field.transform());
    car.gameObject().SetActive(false);  // joins again under the field
    car.gameObject().SetActive(true);
    EXPECT_NEAR(car.position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(car.position().y, 7.0f, 1e-4f) << "local x 1, turned up, scaled 2";

    // One second at 1 unit/s brings the car to (11, 7), an offset of (1, 2) from the field. Turned
    // back by 90 degrees that is (2, -1), and halved for the scale (1, -0.5).
    car.SetVelocity({1, 0});  // world units
    world.Frames(50);
    EXPECT_NEAR(car.transform().position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(car.transform().localPosition.y, -0.5f, 1e-3f) << "world +x is the turned field's local -y";
    EXPECT_NEAR(car.rotation(), 90.0f, 1e-3f);

    field.transform().localPosition = {0, 0,
                                       0};  // the game moves the field: the body goes with it, to (1, 2)
    // Asked before any step has run, so the query itself must see the moved field. Around (1, 2)
    // the scaled box reaches to (2, 3); unscaled it would end at (1.5, 2.5) and be missed.
    const auto found = Physics2D::OverlapCircle(world.scene, {1.9f, 2.9f}, 0.05f, Physics2D::kAllLayers);
    ASSERT_EQ(found.size(), 1u) << "the unit box is 2 wide under the scale";
    EXPECT_EQ(found[0]->attachedRigidbody(), &car);
    world.Frames(1);
    EXPECT_NEAR(car.position().x, 1.02f, 1e-3f) << "moved with the field, velocity kept";
    EXPECT_NEAR(car.position().y, 2.0f, 1e-3f);
}

TEST(BodyTest, TemplateCopiesGetBodiesOfTheirOwn) {
    Physics2DScene world;
    engine::GameObject& original = world.Object("Template", {0, 0});
    // Inactive before the body is added, so the template stays out of the world while its settings
    // and child collider still go into the copies.
    original.SetActive(false);
    auto& templateBody = original.AddComponent<Rigidbody2D>();
    templateBody.SetGravityScale(0);
    templateBody.SetMass(4);
    engine::GameObject& shell = world.Object("Shell", {0, 0}, &original.transform());
    shell.AddComponent<engine::BoxCollider2D>().size = {2, 1};

    engine::GameObject& first = world.scene.Instantiate(original, nullptr);
    first.SetActive(true);
    // Copied from the active first copy, not from the template: it must get a new body rather than
    // share the one already in the world.
    engine::GameObject& second = world.scene.Instantiate(first, nullptr);
    second.transform().localPosition = {0, 5, 0};
    auto* firstBody = first.GetComponent<Rigidbody2D>();
    auto* secondBody = second.GetComponent<Rigidbody2D>();
    auto* secondShell = second.transform().GetChild(0)->gameObject().GetComponent<engine::BoxCollider2D>();

    EXPECT_FALSE(templateBody.inWorld());
    ASSERT_TRUE(firstBody->inWorld());
    ASSERT_TRUE(secondBody->inWorld());
    EXPECT_EQ(secondShell->attachedRigidbody(), secondBody);
    EXPECT_EQ(secondShell->size, glm::vec2(2, 1));
    EXPECT_EQ(secondBody->mass(), 4.0f);
    // 8 / mass 4 = 2 units/s. The copied gravity scale of 0 keeps both bodies from falling, so the
    // first can be compared exactly with its starting place.
    secondBody->AddForce({8, 0}, ForceMode2D::Impulse);
    world.Frames(10);
    EXPECT_NEAR(secondBody->position().x, 0.4f, 1e-3f) << "2 units/s for 0.2 s";
    EXPECT_EQ(firstBody->position(), glm::vec2(0, 0)) << "the copy it was made from does not move";
}

// Falling boxes and circles that pile up and bump, stepped by frames of 1/60 s.
std::vector<glm::vec2> PileAfter(double frameSeconds, int frames) {
    Physics2DScene world;
    world.StaticBox("Floor", {0, -1}, {20, 1});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 20; ++i) {
        // The places shift sideways by 0.3 and start again after five, so the pieces land on one
        // another off centre. The last starts at 1.2 x 19 = 22.8, well above the 15 it must have
        // fallen below.
        bodies.push_back(&world.Body("Piece", {0.3f * (i % 5), 1.2f * i}, i % 2 == 0));
        bodies.back()->SetAngularVelocity(10.0f * i);
    }
    for (int i = 0; i < frames; ++i) world.scene.Step(frameSeconds);
    std::vector<glm::vec2> places;
    for (Rigidbody2D* body : bodies) places.push_back(body->position());
    // 180 / 60 and 300 / 100 are both 3 s, which is 150 steps of 0.02 s. Only with equal counts
    // can the places be compared bit by bit.
    EXPECT_EQ(engine::World2D::Find(world.scene)->fixedSteps(), 150u);
    return places;
}

TEST(BodyTest, SameStepsGiveTheSamePlaces) {
    const std::vector<glm::vec2> first = PileAfter(1.0 / 60, 180);
    const std::vector<glm::vec2> again = PileAfter(1.0 / 60, 180);
    const std::vector<glm::vec2> otherFrames = PileAfter(1.0 / 100, 300);  // the same 150 fixed steps
    ASSERT_EQ(first.size(), again.size());
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(glm::vec2)), 0);
    EXPECT_EQ(std::memcmp(first.data(), otherFrames.data(), first.size() * sizeof(glm::vec2)), 0)
        << "the frame rate does not change the fixed steps";
    EXPECT_LT(first.back().y, 15.0f) << "the pile did fall";
}

}  // namespace

// A block sliding over a floor stops sooner the rougher the two surfaces, and a change of friction on
// a collider already in the world is taken at the next step.
TEST(BodyTest, FrictionDecidesHowFarABlockSlides) {
    auto slide = [](float friction, bool changedInWorld) {
        Physics2DScene world;
        engine::BoxCollider2D& floor = world.StaticBox("Floor", {0, -0.5f}, {100, 1});
        Rigidbody2D& block = world.Body("Block", {0, 0.5f});
        auto* blockBox = block.GetComponent<engine::BoxCollider2D>();
        if (!changedInWorld) floor.friction = blockBox->friction = friction;
        world.Frames(5);  // settled on the floor
        if (changedInWorld) floor.friction = blockBox->friction = friction;
        block.SetVelocity({5, 0});
        // 150 steps are 3 s: without friction 5 x 3 = 15 units, still on the floor, which reaches
        // to 50. With friction 1 the block stops after about 5 / 9.81 = 0.5 s, having gone 25 /
        // 19.62 = 1.27.
        world.Frames(150);
        return block.position().x;
    };
    const float icy = slide(0.0f, false), rough = slide(1.0f, false);
    EXPECT_GT(icy, 14.0f) << "no friction: it keeps its speed";
    EXPECT_NEAR(rough, 25.0f / (2 * 9.81f), 0.3f) << "v² / 2 μ g";
    EXPECT_NEAR(slide(1.0f, true), rough, 0.05f);
}
