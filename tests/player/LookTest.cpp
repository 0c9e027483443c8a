// Looking around: a finger on the right half of the screen turns the body and pitches the camera.
#include <gtest/gtest.h>

#include "core/control/GameManager.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Degrees of turn for a drag of `pixels` in one frame.
constexpr float Turn(float pixels) { return pixels * 8.0f / 60.0f; }

// Each Touch runs a frame, so a Drag takes three: the finger is claimed, the move turns the view,
// the lift frees it. The starting yaw is recorded once the scene is up, and turns are measured
// from there.
class LookTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        startYaw = Yaw();
    }
    // A drag of one finger: down at x, one move by (dx, dy), up.
    void Drag(int finger, float x, float dx, float dy) {
        Touch("began", finger, x, kLookY);
        Touch("moved", finger, x + dx, kLookY + dy);
        Touch("ended", finger, x + dx, kLookY + dy);
    }
    // The remainder brings the difference into -180 to 180, so crossing north does no harm: from
    // 358 to 2 is -356, which becomes 4.
    float YawTurned() const { return std::remainder(Yaw() - startYaw, 360.0f); }

    float startYaw = 0.0f;
};

TEST_F(LookTest, OnlyTouchesBeginningRightOfHalfTheWidthSteer) {
    struct Case {
        float x;
        bool steers;
    };
    // The middle itself, 960, does not steer; 961 does. The drag from 959 ends at 989, on the
    // right half, and still must not turn: where the touch began decides.
    for (const Case c : {Case{200.0f, false}, Case{kHalfWidth - 1, false}, Case{kHalfWidth, false},
                         Case{kHalfWidth + 1, true}, Case{1800.0f, true}}) {
        // Read again for each case, because the turns of earlier cases remain.
        const float before = Yaw();
        Drag(1, c.x, 30, 0);
        EXPECT_NEAR(std::remainder(Yaw() - before, 360.0f), c.steers ? Turn(30) : 0.0f, 1e-3f)
            << "x = " << c.x;
    }
}

// A window resized or a phone turned after the first frame: the half is the new screen's.
TEST_F(LookTest, TheRightHalfFollowsTheScreenWhenItIsResized) {
    struct Case {
        int width, height;
        float x;
        bool steers;
    };
    // The halves are 400 and 1200. Both 401 and 1100 would give the opposite answer if the first
    // screen's 960 were still in use.
    for (const Case c : {Case{800, 480, 401, true}, Case{800, 480, 399, false}, Case{2400, 1080, 1100, false},
                         Case{2400, 1080, 1201, true}}) {
        app_->screen = {c.width, c.height};
        Run("frames 1");
        const float before = Yaw();
        Drag(1, c.x, 30, 0);
        EXPECT_NEAR(std::remainder(Yaw() - before, 360.0f), c.steers ? Turn(30) : 0.0f, 1e-3f)
            << c.width << "x" << c.height << " at x = " << c.x;
    }
}

TEST_F(LookTest, DraggingRightTurnsRightAndUpLooksUp) {
    Touch("began", 1, 1500, kLookY);
    // By Turn, 60 pixels are 8 degrees of yaw and 45 pixels are 6 of pitch. Upward drags make
    // xRotation negative.
    Touch("moved", 1, 1560, kLookY + 45);
    EXPECT_NEAR(YawTurned(), Turn(60), 1e-3f);
    EXPECT_NEAR(look->xRotation, -Turn(45), 1e-4f);
    const glm::vec3 forward = look->transform().forward();
    EXPECT_GT(forward.y, 0.0f) << "looks up";

    Touch("stationary", 1, 1560, kLookY + 45);
    Run("frames 5");
    EXPECT_NEAR(YawTurned(), Turn(60), 1e-3f) << "a resting finger does not turn";
    EXPECT_EQ(look->lookInput, glm::vec2(0.0f));
}

TEST_F(LookTest, TheFirstFingerOnTheRightOwnsTheLookUntilItIsLifted) {
    Touch("began", 1, 1500, kLookY);
    Touch("began", 2, 1200, kLookY);
    // This move of 90 pixels would show as 12 degrees if the second finger were heard.
    Touch("moved", 2, 1290, kLookY);
    EXPECT_NEAR(YawTurned(), 0.0f, 1e-3f) << "the second finger is ignored";
    Touch("moved", 1, 1530, kLookY);
    EXPECT_NEAR(YawTurned(), Turn(30), 1e-3f);

    Touch("ended", 1, 1530, kLookY);
    Touch("moved", 2, 1350, kLookY);
    EXPECT_NEAR(YawTurned(), Turn(30), 1e-3f) << "a finger already down does not take over";
    // Only a "began" can claim the look, so finger 3 gets it while finger 2, still down, does not.
    // The total is then 4 + 2 = 6 degrees.
    Touch("began", 3, 1000, kLookY);
    Touch("moved", 3, 1015, kLookY);
    EXPECT_NEAR(YawTurned(), Turn(30) + Turn(15), 1e-3f) << "a new one does";
}

TEST_F(LookTest, PitchStopsStraightUpAndStraightDown) {
    Touch("began", 1, 1500, kLookY);
    // 900 pixels would be 120 degrees, past the limit of 90; the next move checks that pushing on
    // changes nothing.
    Touch("moved", 1, 1500, kLookY + 900);
    Touch("moved", 1, 1500, kLookY + 1000);
    EXPECT_FLOAT_EQ(look->xRotation, -90.0f);
    EXPECT_NEAR(look->transform().forward().y, 1.0f, 1e-4f);
    // From y = 1700 to 0 is about 227 degrees downward, enough to go from one limit past the other
    // in a single move.
    Touch("moved", 1, 1500, 0);
    Touch("moved", 1, 1500, -900);
    EXPECT_FLOAT_EQ(look->xRotation, 90.0f);
    EXPECT_NEAR(look->transform().forward().y, -1.0f, 1e-4f) << "positive pitch looks down";
}

TEST_F(LookTest, TheQuitPanelAndGameOverStopLooking) {
    Run("key down escape");
    Run("frames 1");
    Run("key up escape");
    ASSERT_TRUE(look->moveLocked);
    Drag(1, 1500, 60, 60);
    EXPECT_NEAR(YawTurned(), 0.0f, 1e-3f);
    EXPECT_EQ(look->xRotation, 0.0f);
    Run("tap HUDCanvas/QuitGamePanel/Box/CancelButton");
    Drag(1, 1500, 30, 0);
    EXPECT_NEAR(YawTurned(), Turn(30), 1e-3f) << "cancel gives the look back";

    Find<GameManager>()->GameOver("你饿死啦！");
    Drag(1, 1500, 60, 0);
    // Still the 4 degrees from the drag after cancelling: the game-over drag added nothing.
    EXPECT_NEAR(YawTurned(), Turn(30), 1e-3f);
}

TEST_F(LookTest, AFingerLiftedWhileLockedDoesNotKeepTurningAfterwards) {
    Touch("began", 1, 1500, kLookY);
    Touch("moved", 1, 1530, kLookY);  // the last turn before the lock
    look->moveLocked = true;
    // The lift arrives during the lock and must still free the finger. Otherwise finger 1 would
    // keep the look and finger 2 below would be ignored.
    Touch("ended", 1, 1530, kLookY);
    look->moveLocked = false;
    // Ten frames give any input left over from the last move time to show as extra turning.
    Run("frames 10");
    EXPECT_NEAR(YawTurned(), Turn(30), 1e-3f);
    EXPECT_EQ(look->rightFingerId, -1);
    Drag(2, 1500, 15, 0);
    EXPECT_NEAR(YawTurned(), Turn(45), 1e-3f) << "a new finger steers";
}

}  // namespace
