// Sitting at the laptop and standing up, and the console's player commands and dump section.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"

#include "tests/player/PlayerFixture.h"

namespace {

// Seats the player with the console or a press and checks what changes together: the controls on
// screen, the body's controller, the locks on walking and looking, and the camera's place.
// Standing up has to undo all of it and keep the pitch from before. The other tests send the back
// key and touches to the laptop while seated, and compare the console's dump and aim commands with
// the player's state. The dump is JSON text, parsed afresh for each look at it.
class SeatTest : public PlayerFixture {
protected:
    glm::vec3 Camera() const { return look->transform().position(); }
    rapidjson::Document PlayerDump() const {
        rapidjson::Document dump;
        dump.Parse(console_->Dump().c_str());
        rapidjson::Document player;
        // A deep copy into the returned document's own allocator. The parsed dump and its memory
        // are gone when this returns, so a value still pointing into it would dangle.
        player.CopyFrom(dump["player"], player.GetAllocator());
        return player;
    }
    void ExpectControlsShown(bool shown) const {
        EXPECT_EQ(Active("HUDCanvas/Joystick"), shown);
        EXPECT_EQ(Active("HUDCanvas/InteractButton"), shown);
        // The status panel may be unset, and is then left out of the check.
        if (movement->UIstatusPanel) {
            EXPECT_EQ(movement->UIstatusPanel->activeSelf(), shown);
        }
        // The stand-up button is the opposite of the rest: it shows only while the other controls
        // are hidden.
        EXPECT_EQ(Active("SeatCanvas/StandUpButton"), !shown);
    }
};

TEST_F(SeatTest, SittingHidesTheControlsFreezesTheBodyAndMovesTheCameraToTheScreen) {
    ASSERT_TRUE(look->watchScreenPos) << "the room authors WatchScreenPos";
    StandInTestYard(0, 0);
    Touch("began", 1, 1500, kLookY);
    Touch("moved", 1, 1500, kLookY - 60);  // look down a little
    Touch("ended", 1, 1500, kLookY - 60);
    // A pitch other than zero is needed here, or the checks after standing up could not tell a
    // kept pitch from a reset one.
    const float pitch = look->xRotation;
    ASSERT_GT(pitch, 0.0f);

    Run("sit");
    Run("frames 1");
    EXPECT_TRUE(movement->isSeated);
    EXPECT_FALSE(movement->canMove);
    EXPECT_TRUE(look->moveLocked);
    EXPECT_FALSE(movement->controller->enabled());
    ExpectControlsShown(false);
    const glm::vec3 screen = look->watchScreenPos->transform().position();
    EXPECT_LT(glm::distance(Camera(), screen), 1e-4f);
    // For unit vectors the length of the difference is close to the angle in radians, so this
    // allows about 0.006 degrees.
    EXPECT_LT(glm::length(look->transform().forward() - look->watchScreenPos->transform().forward()), 1e-4f);

    const glm::vec3 body = Position();
    const int steps = Footsteps().playCount();
    // The stick and a dragging finger are both active for 30 frames, so a lock missing on either
    // would show as movement.
    Run("joystick 0 1");
    Touch("began", 2, 1500, kLookY);
    Touch("moved", 2, 1600, kLookY);
    Run("frames 30");
    Run("joystick 0 0");
    EXPECT_EQ(Position(), body) << "neither walking nor falling while seated";
    EXPECT_EQ(Footsteps().playCount(), steps);
    EXPECT_LT(glm::distance(Camera(), screen), 1e-4f) << "nor looking";
    // Lifted while still seated, so this finger cannot hold the look when finger 3 comes down
    // later.
    Touch("ended", 2, 1600, kLookY);

    Run("tap SeatCanvas/StandUpButton");
    EXPECT_FALSE(movement->isSeated);
    EXPECT_TRUE(movement->canMove);
    EXPECT_FALSE(look->moveLocked);
    EXPECT_TRUE(movement->controller->enabled());
    Run("frames 1");
    ExpectControlsShown(true);
    // The camera is again a plain child of the body at eye height, with no offset left over from
    // the screen.
    EXPECT_LT(glm::distance(look->transform().localPosition, glm::vec3(0, MouseLook::kEyeHeight, 0)), 1e-5f);
    EXPECT_EQ(look->xRotation, pitch);

    // One pixel sideways changes no pitch, but it makes the look write the camera's rotation from
    // xRotation again.
    Touch("began", 3, 1500, kLookY);
    Touch("moved", 3, 1501, kLookY);
    EXPECT_LT(glm::length(look->transform().localRotation * glm::vec3(0, 0, 1) -
                          engine::QuaternionFromEuler({pitch, 0, 0}) * glm::vec3(0, 0, 1)),
              1e-4f)
        << "the first drag brings the pitch of before back";
}

TEST_F(SeatTest, TheBackKeyWhileSeatedLeavesTheSeatAlone) {
    Run("sit");
    Run("key down escape");
    Run("frames 1");
    Run("key up escape");
    Run("frames 1");
    EXPECT_TRUE(movement->isSeated);
    // While seated the back key goes to the laptop's own quit panel. The panel on the HUD must
    // stay closed, and the player stays in the seat until told to stand.
    EXPECT_TRUE(Active("ScreenCanvas/QuitLindowsPanel"));
    EXPECT_FALSE(Active("HUDCanvas/QuitGamePanel"));
    Run("stand");
    EXPECT_FALSE(movement->isSeated);
    EXPECT_TRUE(movement->canMove);
}

// A finger is a finger whatever queued it: the console's touches take the camera's way onto the laptop's
// screen, as the window's do.
TEST_F(SeatTest, AFingerOnTheLaptopScreenWhileSeatedOpensTheAppUnderIt) {
    // Reads the open windows from a fresh dump at each call. The names are copied into strings
    // because the document ends with the call.
    const auto openWindows = [this] {
        rapidjson::Document dump;
        dump.Parse(console_->Dump().c_str());
        std::vector<std::string> names;
        for (const auto& name : dump["windows"].GetArray()) names.emplace_back(name.GetString());
        return names;
    };
    Run("sit");
    Run("frames 1");
    const auto& icon = *Object("ScreenCanvas/Desktop/Icons/RirazIcon").GetComponent<engine::RectTransform>();
    // The icon's rectangle is in the laptop canvas's own pixels, while a touch needs a pixel of
    // the real screen. The mapping depends on the camera, so it is taken after the seated frame
    // above.
    const glm::vec2 pixel = ScreenPixelOfCanvasPoint("LaptopScreen", icon.PixelRect().center());
    ASSERT_EQ(openWindows(), std::vector<std::string>{});

    Touch("began", 1, pixel.x, pixel.y);
    // x 5 is near the left edge of the window. The press began on the icon, but the release has to
    // be on it too for the app to open.
    Touch("moved", 1, 5, pixel.y);  // off the laptop's screen, to the left
    Touch("ended", 1, 5, pixel.y);
    EXPECT_EQ(openWindows(), std::vector<std::string>{}) << "a finger that slid off the screen opens nothing";

    Touch("began", 2, pixel.x, pixel.y);
    Touch("ended", 2, pixel.x, pixel.y);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"RirazWindow"});
}

TEST_F(SeatTest, TheDumpShowsThePlayer) {
    Run("teleport 1.5 " + Number(kTestFloorY) + " -2");
    // Set directly, with no frame run, so the dump has to report this field and not an angle read
    // back from the camera.
    look->xRotation = 12.5f;
    rapidjson::Document player = PlayerDump();
    ASSERT_TRUE(player.IsObject());
    EXPECT_NEAR(player["position"][0].GetDouble(), 1.5, 1e-4);
    // The tolerance is wider for the height because a float near 500 is coarser than one near 1.
    EXPECT_NEAR(player["position"][1].GetDouble(), kTestFloorY, 1e-3);
    EXPECT_NEAR(player["position"][2].GetDouble(), -2.0, 1e-4);
    EXPECT_NEAR(player["cameraPitch"].GetDouble(), 12.5, 1e-6);
    EXPECT_TRUE(player["bodyYaw"].IsNumber());
    EXPECT_FALSE(player["isSeated"].GetBool());
    EXPECT_TRUE(player["canMove"].GetBool());
    EXPECT_FALSE(player["moveLocked"].GetBool());
    // No frame is run after sitting either; the three flags have to change with the command
    // itself.
    Run("sit");
    player = PlayerDump();
    EXPECT_TRUE(player["isSeated"].GetBool());
    EXPECT_FALSE(player["canMove"].GetBool());
    EXPECT_TRUE(player["moveLocked"].GetBool());
}

TEST_F(SeatTest, AimTurnsTheBodyAndPitchesTheCameraAtAnObject) {
    StandInTestYard(0, 0);
    // Taken once for all cases. The camera sits on the body's vertical axis, so turning the body
    // for one target does not move the eye for the next.
    const glm::vec3 eye = Camera();
    struct Case {
        glm::vec3 offset;  // of the target from the eye
        float yaw;
        float pitch;
    };
    // Yaw runs from +Z towards +X, and positive pitch looks down. The offset (-3, -3, 0) is
    // therefore 270 degrees round and, being as far down as across, at pitch 45; (0, 4, -4) is
    // behind and above, at 180 and -45.
    const Case cases[] = {
        {{0, 0, 5}, 0, 0},
        {{5, 0, 0}, 90, 0},
        {{-3, -3, 0}, 270, 45},
        {{0, 4, -4}, 180, -45},
    };
    engine::GameObject& target = app_->scene().CreateObject("AimTarget");
    for (const Case& c : cases) {
        target.transform().localPosition = eye + c.offset;
        Run("aim AimTarget");
        // The remainder makes 270 and -90 count as the same yaw.
        EXPECT_NEAR(std::remainder(Yaw() - c.yaw, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(look->xRotation, c.pitch, 1e-3f);
        const glm::vec3 toTarget = glm::normalize(c.offset);
        EXPECT_LT(glm::length(look->transform().forward() - toTarget), 1e-4f);
    }
    // An unknown name and a missing coordinate must come back as errors, so a mistyped script does
    // not go on from the wrong place.
    EXPECT_FALSE(console_->RunLine("aim NoSuchThing").ok);
    EXPECT_FALSE(console_->RunLine("teleport 1 2").ok);
}

}  // namespace
