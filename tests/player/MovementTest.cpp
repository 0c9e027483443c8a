// Walking: the joystick (a finger on it, the keyboard, the console's hold) moves the body along its own
// axes with collisions, gravity pulls it onto the floor, the footsteps follow the stick.
#include <gtest/gtest.h>

#include "core/control/GameManager.h"
#include "platform/input/KeyboardStick.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Walks the player in the floating test yard and compares the distance covered with 0.2 units a
// frame at full stick. Most tests stand the body there, set the stick by console, touch or
// keyboard, run a known number of frames and read the position back. A stick set by the console
// stays set until it is changed, which the wall and lock tests rely on. Footsteps are checked by
// the play count and by whether the sound is playing.
constexpr float kStep = 12.0f / 60.0f;  // one frame at full deflection
class MovementTest : public PlayerFixture {
protected:
    static constexpr float kStopZ = kTestWallZ - 0.3f - 0.02f;  // the wall's face less radius and skin

    // The held keys are static and outlive the scene, so a key left down here would walk the
    // player in the next test.
    void TearDown() override { engine::KeyboardStick::Reset(); }
    engine::Joystick& Stick() const { return *movement->fixedJoystick; }
    // In screen pixels, the unit the touch commands take.
    glm::vec2 StickCenter() const { return Stick().GetComponent<engine::RectTransform>()->PixelRect().center(); }
};

TEST_F(MovementTest, GravityLandsTheBodyOnTheFloor) {
    Run("teleport 0 " + Number(kTestFloorY + 3) + " 0");
    // Three frames are too few to fall 3 units, so the body is still in the air.
    Run("frames 3");
    EXPECT_FALSE(movement->isGrounded);
    EXPECT_LT(Position().y, kTestFloorY + 3);
    Run("frames 120");
    EXPECT_NEAR(Position().y, kTestFloorY, 0.03f);
    EXPECT_TRUE(movement->isGrounded);
    // On the ground the speed is set back to -2 and then gets one frame of gravity: -2 - 0.1635 =
    // -2.1635. If it piled up over the two seconds, it would be near -20.
    EXPECT_NEAR(movement->velocity.y, -2.0f - 9.81f / 60.0f, 1e-3f) << "pressed onto the ground, not piling up";
    EXPECT_EQ(movement->velocity.x, 0.0f);
    EXPECT_EQ(movement->velocity.z, 0.0f);
}

TEST_F(MovementTest, TheGameStartsStandingAtTheSpawnOnTheRoomsFloor) {
    const glm::vec3 spawn = Object("PlayerSpawn").transform().position();
    // Half a second to settle. x and z must not drift meanwhile, while y may differ by the small
    // gap the collision keeps.
    Run("frames 30");
    EXPECT_NEAR(Position().x, spawn.x, 1e-4f);
    EXPECT_NEAR(Position().z, spawn.z, 1e-4f);
    EXPECT_NEAR(Position().y, spawn.y, 0.03f);
    EXPECT_TRUE(movement->isGrounded);
    EXPECT_NEAR(look->transform().position().y - Position().y, MouseLook::kEyeHeight, 1e-4f);
}

TEST_F(MovementTest, TheStickWalksAlongTheBodysOwnAxes) {
    struct Case {
        float yaw;
        glm::vec2 stick;
        glm::vec3 expected;  // per frame
    };
    // At yaw 90 the body's forward is +X and its right is -Z, so the same stick gives other world
    // directions. Half deflection gives half the speed, 0.1 a frame.
    const Case cases[] = {
        {0, {0, 1}, {0, 0, kStep}},
        {0, {-1, 0}, {-kStep, 0, 0}},
        {90, {0, 1}, {kStep, 0, 0}},
        {90, {1, 0}, {0, 0, -kStep}},
        {0, {0, 0.5f}, {0, 0, kStep / 2}},
    };
    for (const Case& c : cases) {
        StandInTestYard(0, 0, c.yaw);
        const glm::vec3 before = Position();
        Run("joystick " + Number(c.stick.x) + " " + Number(c.stick.y));
        Run("frames 10");
        Run("joystick 0 0");
        const glm::vec3 moved = (Position() - before) / 10.0f;
        EXPECT_NEAR(moved.x, c.expected.x, 1e-3f) << "yaw " << c.yaw;
        EXPECT_NEAR(moved.z, c.expected.z, 1e-3f) << "yaw " << c.yaw;
        EXPECT_NEAR(Position().y, kTestFloorY, 0.03f);
    }
}

TEST_F(MovementTest, WalkingIntoAWallStopsAtItAndSlantwiseSlidesAlongIt) {
    // From z 5 to the stop at 7.68 takes about 14 frames, so for the rest of the 60 the body is
    // pushing against the wall.
    StandInTestYard(0, 5);
    Run("joystick 0 1");
    Run("frames 60");
    EXPECT_NEAR(Position().z, kStopZ, 0.01f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);

    // The stick is still held forward, so turning the body is enough to walk slantwise. At 45
    // degrees the speed splits evenly: z is blocked, and x covers 30 * 0.2 * 0.707, about 4.24
    // units.
    movement->transform().SetLocalEulerAngles({0, 45, 0});
    const float x = Position().x;
    Run("frames 30");
    EXPECT_NEAR(Position().z, kStopZ, 0.01f);
    EXPECT_NEAR(Position().x - x, 30 * kStep * std::sqrt(0.5f), 0.02f) << "the part along the wall is kept";
}

TEST_F(MovementTest, FootstepsStartUnlessPlayingAndStopWhenTheStickIsCentred) {
    StandInTestYard(0, 0);
    EXPECT_FALSE(Footsteps().isPlaying());
    const int before = Footsteps().playCount();
    Run("joystick 0.5 0");
    Run("frames 1");
    EXPECT_TRUE(Footsteps().isPlaying());
    // The clip's length in frames, less two, stops just short of its end. For a clip of one second
    // that is 58 frames, 59 with the one already run; the four frames below then pass the end.
    const int frames = static_cast<int>(Footsteps().clipLength() * 60.0) - 2;
    Run("frames " + std::to_string(frames));
    EXPECT_EQ(Footsteps().playCount(), before + 1) << "not restarted while playing";
    Run("frames 4");
    EXPECT_EQ(Footsteps().playCount(), before + 2) << "started again once it ended";
    Run("joystick 0 0");
    Run("frames 1");
    EXPECT_FALSE(Footsteps().isPlaying());
}

TEST_F(MovementTest, TheQuitPanelAndGameOverStopWalkingAndFootsteps) {
    StandInTestYard(0, 0);
    Run("joystick 0 1");
    Run("frames 2");
    ASSERT_TRUE(Footsteps().isPlaying());
    Run("key down escape");
    Run("frames 1");
    Run("key up escape");
    Run("frames 1");
    ASSERT_FALSE(movement->canMove);
    EXPECT_FALSE(Footsteps().isPlaying());
    glm::vec3 at = Position();
    Run("frames 20");
    // Compared exactly: with the stick still held, a locked body must not move at all, not even by
    // gravity.
    EXPECT_EQ(Position(), at);

    Run("tap HUDCanvas/QuitGamePanel/Box/CancelButton");
    Run("frames 2");
    // No new joystick command was given; the stick held since the start takes effect again.
    EXPECT_GT(Position().z, at.z) << "walking again";
    EXPECT_TRUE(Footsteps().isPlaying());

    // The footsteps are playing at this point, so game over has to stop them itself.
    Find<GameManager>()->GameOver("你饿死啦！");
    Run("frames 1");
    EXPECT_FALSE(Footsteps().isPlaying());
    at = Position();
    Run("frames 20");
    EXPECT_EQ(Position(), at);
}

TEST_F(MovementTest, AFingerOnTheStickDragsTheHandleAndReleasingRecentres) {
    StandInTestYard(0, 0);
    const glm::vec2 center = StickCenter();
    // Half the width of the base in pixels, so the touches below are given as fractions of the
    // stick's reach.
    const float radius = Stick().GetComponent<engine::RectTransform>()->PixelRect().size().x / 2;
    // One hundredth of the radius off centre is a touch on the stick that counts as no deflection.
    Touch("began", 4, center.x, center.y + radius * 0.01f);
    EXPECT_EQ(Stick().Direction(), glm::vec2(0.0f)) << "inside the dead zone";
    Touch("moved", 4, center.x + radius * 0.5f, center.y);
    EXPECT_NEAR(Stick().Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(Stick().handle->anchoredPosition.x, 75.0f, 1e-3f) << "half of the base's 150-unit radius";
    // Three radii out would be a deflection of 3; it is cut to 1, so the walk below covers 5 * 0.2
    // = 1 unit and not more.
    Touch("moved", 4, center.x, center.y + radius * 3);
    EXPECT_NEAR(Stick().Vertical(), 1.0f, 1e-4f) << "held at the rim";
    EXPECT_NEAR(Stick().Horizontal(), 0.0f, 1e-4f);
    const float z = Position().z;
    Run("frames 5");
    EXPECT_NEAR(Position().z - z, 5 * kStep, 1e-3f);
    // The direction and the handle both return to zero in the frame of the lift; otherwise the
    // body would walk on with no finger down.
    Touch("ended", 4, center.x, center.y + radius * 3);
    EXPECT_EQ(Stick().Direction(), glm::vec2(0.0f));
    EXPECT_EQ(Stick().handle->anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(look->rightFingerId, -1) << "the stick's finger began on the left: it does not steer";
}

TEST_F(MovementTest, TheKeyboardAddsToTheStickAndTheConsolesHoldOverridesBoth) {
    engine::KeyboardStick::SetHeld(engine::KeyboardStick::Direction::Up, true);
    EXPECT_EQ(Stick().Direction(), glm::vec2(0, 1));
    Run("joystick -1 0");
    // The hold replaces the keyboard's direction. Added together they would give (-1, 1).
    EXPECT_EQ(Stick().Direction(), glm::vec2(-1, 0));
    // A hold of zero ends the override instead of pinning the stick at the centre, so the Up key,
    // still held, shows again.
    Run("joystick 0 0");
    EXPECT_EQ(Stick().Direction(), glm::vec2(0, 1));
    engine::KeyboardStick::Reset();
    EXPECT_EQ(Stick().Direction(), glm::vec2(0, 0));

    // A missing number and a NaN are both refused, so neither can become a direction.
    const engine::Console::Result bad = console_->RunLine("joystick 1");
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(console_->RunLine("joystick nan 0").ok);
}

}  // namespace
