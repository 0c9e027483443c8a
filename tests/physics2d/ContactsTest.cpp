// Contacts after the step: collision enter, stay and exit, trigger enter and exit, on both sides and on a
// body's object above its collider; handlers that destroy, deactivate or create; leaving the world.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/physics2d/Physics2DScene.h"

namespace {

using engine::Collider2D;
using engine::ForceMode2D;

// A unit box dropped from y = 3 onto a ground box whose top is at y = 0.5.
class ContactsTest : public ::testing::Test {
protected:
    // Both objects get a log, so a test can check the two sides of one contact. The crate has 2
    // units to fall: it rests at y = 1, half its height above the ground's top.
    void SetUp() override {
        ground = &world.StaticBox("Ground", {0, 0}, {10, 1});
        groundLog = &ground->gameObject().AddComponent<ContactLog>();
        crate = &world.Body("Crate", {0, 3});
        crateLog = &crate->gameObject().AddComponent<ContactLog>();
    }
    // Reads the crate's own log, so it must not be called once the crate has been destroyed, and
    // it stays false if the crate leaves before its handler runs.
    bool Landed() const { return crateLog->Count("enter") > 0; }

    Physics2DScene world;
    engine::BoxCollider2D* ground = nullptr;
    ContactLog* groundLog = nullptr;
    engine::Rigidbody2D* crate = nullptr;
    ContactLog* crateLog = nullptr;
};

TEST_F(ContactsTest, FallingBodyEntersOnceStaysEveryStepAndExitsWhenItLeaves) {
    ASSERT_TRUE(world.FramesUntil([&] { return Landed(); }));
    EXPECT_EQ(crateLog->notes, std::vector<std::string>{"enter Ground"});
    EXPECT_EQ(groundLog->notes, std::vector<std::string>{"enter Crate"});
    EXPECT_NEAR(crate->position().y, 1.0f, 0.05f) << "resting on the ground's top";

    // The step of the enter gave no stay, so ten more steps give exactly ten.
    world.Frames(10);
    EXPECT_EQ(crateLog->Count("enter"), 1);
    EXPECT_EQ(crateLog->Count("stay"), 10) << "one stay per fixed step";
    EXPECT_EQ(groundLog->Count("stay"), 10);

    crate->AddForce({0, 20}, ForceMode2D::Impulse);
    ASSERT_TRUE(world.FramesUntil([&] { return crateLog->Count("exit") > 0; }, 5));
    // Long enough in the air to show that the exit is not repeated and no stay follows it.
    world.Frames(20);
    EXPECT_EQ(crateLog->Count("exit"), 1);
    EXPECT_EQ(groundLog->Count("exit"), 1);
    EXPECT_EQ(crateLog->notes.back(), "exit Ground") << "nothing after the exit while it flies";
    EXPECT_EQ(crateLog->Count("trigger-enter"), 0);
}

TEST_F(ContactsTest, TriggerIsEnteredAndLeftWithoutStoppingTheBody) {
    // The fixture's pair is removed so that the zone and the runner are alone in the world.
    world.scene.Destroy(crate->gameObject());
    world.scene.Destroy(ground->gameObject());
    auto& zone = world.StaticBox("Zone", {5, 0}, {2, 2}, true);
    auto& zoneLog = zone.gameObject().AddComponent<ContactLog>();
    engine::Rigidbody2D& runner = world.Body("Runner", {0, 0}, true, 0.0f);
    auto& runnerLog = runner.gameObject().AddComponent<ContactLog>();
    // 5 units/s for 100 steps of 0.02 s is 10 units, and the zone spans x = 4 to 6. The exact end
    // place and speed show that the trigger did not slow the runner.
    runner.SetVelocity({5, 0});

    world.Frames(100);  // 10 units: through the zone and out
    // The whole list is compared, so a trigger contact must give one enter and one exit and no
    // note for the steps between.
    EXPECT_EQ(runnerLog.notes, (std::vector<std::string>{"trigger-enter Zone", "trigger-exit Zone"}));
    EXPECT_EQ(zoneLog.notes, (std::vector<std::string>{"trigger-enter Runner", "trigger-exit Runner"}));
    EXPECT_NEAR(runner.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(runner.velocity().x, 5.0f, 1e-4f);
}

TEST_F(ContactsTest, ContactsReachTheBodysObjectAboveItsCollider) {
    world.scene.Destroy(crate->gameObject());
    engine::GameObject& car = world.Object("Car", {0, 3});
    auto& body = car.AddComponent<engine::Rigidbody2D>();
    auto& carLog = car.AddComponent<ContactLog>();
    // The car has the body but no collider; its child has the collider. The contact is told to
    // both objects, while the ground hears the name of the collider's object, Wheel.
    engine::GameObject& wheel = world.Object("Wheel", {0, -0.5f}, &car.transform());
    auto& wheelCollider = wheel.AddComponent<engine::CircleCollider2D>();
    auto& wheelLog = wheel.AddComponent<ContactLog>();

    ASSERT_TRUE(world.FramesUntil([&] { return carLog.Count("enter") > 0; }));
    EXPECT_EQ(wheelCollider.attachedRigidbody(), &body);
    EXPECT_EQ(carLog.notes, std::vector<std::string>{"enter Ground"});
    EXPECT_EQ(wheelLog.notes, std::vector<std::string>{"enter Ground"});
    EXPECT_EQ(groundLog->notes, std::vector<std::string>{"enter Wheel"});
    // The ground's top at 0.5, plus the radius of 0.5, plus the 0.5 from the wheel up to the car.
    EXPECT_NEAR(car.transform().position().y, 1.5f, 0.05f)
        << "the wheel (radius 0.5, 0.5 below) on the ground";
}

// Two cars reach a trigger in the same step; the hero's handler destroys whatever it touches, so the second
// car's own handler never hears of the contact, and no exit ever comes for either.
TEST_F(ContactsTest, HandlerMayDestroyWhatItTouches) {
    world.scene.Destroy(crate->gameObject());
    world.scene.Destroy(ground->gameObject());
    auto& hero = world.StaticBox("Hero", {0, 0}, {1, 1}, true);
    auto& heroLog = hero.gameObject().AddComponent<ContactLog>();
    // Destroys from inside the handler, while the contacts of that step are still being announced.
    // The tag check limits it to the cars.
    heroLog.react = [&](const std::string& kind, Collider2D& other) {
        if (kind == "trigger-enter" && other.tag() == "EnemyCar") world.scene.Destroy(other.gameObject());
    };
    std::vector<std::string> carNotes;  // outlives the cars
    // The cars span y -1.1 to -0.1 and 0.1 to 1.1, so they do not touch each other, yet both
    // overlap the hero's -0.5 to 0.5. With equal x and speed they arrive in the same step.
    for (float y : {-0.6f, 0.6f}) {     // 0.2 apart, both over the hero
        engine::Rigidbody2D& car = world.Body("Car", {2, y}, false, 0.0f);
        car.gameObject().tag = "EnemyCar";
        car.SetVelocity({-10, 0});
        car.gameObject().AddComponent<ContactLog>().react = [&](const std::string& kind, Collider2D&) {
            carNotes.push_back(kind);
        };
    }

    // At 0.2 a step this would carry a car from x = 2 to -2, clear through the hero, so an exit
    // would be noted if the cars still took part.
    world.Frames(20);
    EXPECT_EQ(heroLog.notes, (std::vector<std::string>{"trigger-enter Car", "trigger-enter Car"}));
    EXPECT_TRUE(carNotes.empty());
    EXPECT_EQ(world.scene.Find("Car"), nullptr) << "both gone at the end of the frame";
}

TEST_F(ContactsTest, HandlerMayDeactivateTheOtherAndCreateBodies) {
    // Takes the crate out and adds a new body in the middle of the announcements. It reacts to the
    // spawned box in the same way, so that one is hidden and replaced as well.
    groundLog->react = [&](const std::string& kind, Collider2D& other) {
        if (kind != "enter") return;
        other.gameObject().SetActive(false);
        world.Body("Spawned", {0, 3});
    };
    // The crate leaving the world ends this wait. Landed is there to stop it early if the crate's
    // handler is called after all, which the next check then reports.
    ASSERT_TRUE(world.FramesUntil([&] { return Landed() || !crate->inWorld(); }));
    EXPECT_TRUE(crateLog->notes.empty()) << "the crate left before its own handler was called";
    EXPECT_FALSE(crate->inWorld());
    engine::GameObject* spawned = world.scene.Find("Spawned");
    ASSERT_NE(spawned, nullptr);
    // Waits for the second enter: a body made inside a handler has to fall and make contacts like
    // one made outside.
    ASSERT_TRUE(world.FramesUntil([&] { return groundLog->Count("enter") == 2; }));
    EXPECT_EQ(groundLog->notes, (std::vector<std::string>{"enter Crate", "enter Spawned"}));
}

TEST_F(ContactsTest, DeactivatedBodyLeavesAtOnceWithoutExitAndJoinsAgainWhenShown) {
    ASSERT_TRUE(world.FramesUntil([&] { return Landed(); }));
    // Adds a few stays first, so the later counts are taken in the middle of a lasting contact.
    world.Frames(3);
    const auto groundBefore = groundLog->notes.size();

    crate->gameObject().SetActive(false);
    EXPECT_FALSE(crate->inWorld());
    // Asks at the place where the crate rested, before a step has run: it must already be gone.
    EXPECT_TRUE(
        engine::Physics2D::OverlapCircle(world.scene, {0, 1}, 0.1f, engine::Physics2D::kAllLayers).empty());
    world.Frames(10);
    EXPECT_EQ(groundLog->notes.size(), groundBefore) << "no exit, no stay from a body that is gone";
    EXPECT_EQ(crateLog->Count("exit"), 0);

    // Lifted before it is shown, so that it joins the world in the air and has to land a second
    // time.
    crate->transform().localPosition = {0, 3, 0};
    crate->gameObject().SetActive(true);
    EXPECT_TRUE(crate->inWorld());
    ASSERT_TRUE(world.FramesUntil([&] { return crateLog->Count("enter") == 2; }));
    EXPECT_EQ(groundLog->Count("enter"), 2);
}

TEST_F(ContactsTest, DestroyedObjectsBodyLeavesBeforeTheNextStep) {
    // Starts above the crate and comes to rest on it at about y = 2, so its fall will show whether
    // the crate still holds it up.
    engine::Rigidbody2D& top = world.Body("Top", {0, 4.5f});
    ASSERT_TRUE(world.FramesUntil([&] { return Landed() && std::abs(top.velocity().y) < 1e-3f; }));
    const auto groundBefore = groundLog->notes.size();
    // Destroy waits where SetActive(false) does not: the body stays in the world until the next
    // step begins, and takes no part in that step.
    world.scene.Destroy(crate->gameObject());
    EXPECT_TRUE(crate->inWorld()) << "until the step: the object is still usable this frame";
    world.Frames(1);
    EXPECT_LT(top.velocity().y, -0.1f) << "the crate held nothing up in the step of its destroy";
    // Five steps in all are too few for Top to drop the one unit to the ground, so a new note
    // there could come only from the crate.
    world.Frames(4);
    EXPECT_EQ(groundLog->notes.size(), groundBefore) << "not even a stay in the destroy's own frame";
    EXPECT_EQ(world.scene.Find("Crate"), nullptr);
}

// Bodies never sleep: one resting on a collider that the game moves away (a scrolling platform) falls.
TEST_F(ContactsTest, RestingBodyFallsWhenItsSupportIsMovedAway) {
    ASSERT_TRUE(world.FramesUntil([&] { return Landed(); }));
    world.Frames(100);  // long enough for Box2D to put a resting body to sleep
    // Writing the Transform is enough here, with no sync call. The ground now spans x = 15 to 25,
    // far from the crate at 0.
    ground->transform().localPosition = {20, 0, 0};
    world.Frames(10);
    EXPECT_LT(crate->position().y, 0.8f);
    // A collider that is moved away ends the contact with an exit, unlike one that is deactivated.
    EXPECT_EQ(crateLog->notes.back(), "exit Ground");
}

}  // namespace
