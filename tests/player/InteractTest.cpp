// Using the room: the ray from the camera, the prompt, the interact button and the space key, the laptop
// seat and the fridge door.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/control/InputManager.h"
#include "player/FridgeControl.h"
#include "player/PlayerInteract.h"
#include "player/PlayerStatus.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Plays the room's interactions in the full house scene and checks what the player would see and
// cause. A helper stands the player at a target, aims the camera and runs one frame, so that the
// ray's hit is already reflected in the prompt when a test looks. A press comes from the space key
// or the on-screen button; the button's press is held in InputManager::pointerDown until something
// in reach uses it. Tests therefore check that flag together with the effect, which is a seated
// player, a turned door or nothing at all.
constexpr const char* kLaptop = "House/Laptop";
constexpr const char* kFridge = "House/ProductObjects/Fridge";
constexpr int kFridgeProduct = 4;
constexpr const char* kDoor = "House/ProductObjects/Fridge/DoorHinge/FridgeDoor";
constexpr const char* kDoorNote = "House/ProductObjects/Fridge/DoorHinge/FridgeDoor/Leaf/Note";
constexpr const char* kPrompt = "HUDCanvas/InteractPrompt";
constexpr const char* kButton = "HUDCanvas/InteractButton";

class InteractTest : public PlayerFixture {
protected:
    void SetUp() override {
        InputManager::pointerDown = false;  // the flag outlives scenes
        PlayerFixture::SetUp();
        // Looked up only after the base SetUp, which launches the scene that holds it.
        interact = Find<PlayerInteract>();
        ASSERT_TRUE(interact);
    }

    // On the floor in front of the desk, facing the laptop.
    void StandAtTheDesk() {
        // The player is placed and given five frames to settle before aiming, because an aim taken
        // earlier would be off once the body moved.
        Run("teleport -1.2 0.05 1.7");
        Run("frames 5");
        Run(std::string("aim ") + kLaptop);
        Run("frames 1");
    }
    // In front of the fridge (product 4, hidden until owned: the restore step shows only owned ones),
    // facing its door.
    void StandAtTheFridge() {
        // Ownership comes first: the door and its note sit under the fridge object, which has to
        // be active before it can be aimed at.
        Find<PlayerStatus>()->CollectedProduct(kFridgeProduct);
        ASSERT_TRUE(Active(kFridge));
        Run("teleport 2.0 0.05 -1.75");
        Run("frames 5");
        Run(std::string("aim ") + kDoorNote);
        Run("frames 1");
    }
    // Turns only the body by half a turn; the camera's own local rotation is not touched here.
    void LookAtTheFloorBehind() {
        movement->transform().SetLocalEulerAngles({0, Yaw() + 180, 0});
        Run("frames 1");
    }

    bool PromptShown() const { return Active(kPrompt); }
    const std::string& PromptText() const { return Object(kPrompt).GetComponent<engine::Text>()->text; }
    FridgeControl& Door() const { return *Object(kDoor).GetComponent<FridgeControl>(); }
    // A quaternion and its negative are the same rotation, hence the abs. The dot product is the
    // cosine of half the angle between the two, so the tolerance admits about 0.16 degrees.
    bool DoorClosed() const {
        return std::abs(glm::dot(Object(kDoor).transform().localRotation, glm::quat(1, 0, 0, 0))) > 1 - 1e-6f;
    }
    // Compared with the full open angle and not written as !DoorClosed(), so a door stopped
    // halfway counts as neither open nor closed.
    bool DoorOpen() const {
        const glm::quat open = engine::QuaternionFromEuler({0, 0, FridgeControl::kOpenDegrees});
        return std::abs(glm::dot(Object(kDoor).transform().localRotation, open)) > 1 - 1e-6f;
    }
    int FridgeCues() const { return Find<AudioManager>()->openFridgeAudio->playCount(); }
    // One frame runs with the key down so the press is noticed, and one after the release so that
    // a later press counts as a new one.
    void PressSpace() {
        Run("key down space");
        Run("frames 1");
        Run("key up space");
        Run("frames 1");
    }

    PlayerInteract* interact = nullptr;
};

TEST_F(InteractTest, TheLaptopInReachIsPromptedAndTheButtonSeatsThePlayer) {
    StandAtTheDesk();
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(PromptText(), "【笔记本】\n点按钮交互");
    LookAtTheFloorBehind();
    EXPECT_FALSE(PromptShown()) << "looking away hides the prompt";
    Run(std::string("aim ") + kLaptop);
    Run("frames 1");
    EXPECT_TRUE(PromptShown());

    // No frames are run between the tap and the checks: the press has been raised and used by the
    // time the command returns.
    Run(std::string("tap ") + kButton);
    EXPECT_TRUE(movement->isSeated);
    EXPECT_FALSE(movement->canMove);
    EXPECT_FALSE(InputManager::pointerDown);
    Run("frames 1");
    EXPECT_FALSE(PromptShown()) << "no prompt while seated";
    EXPECT_TRUE(Active("SeatCanvas/StandUpButton"));
    EXPECT_LT(glm::distance(look->transform().position(), look->watchScreenPos->transform().position()),
              1e-4f)
        << "the view is the laptop's screen";
}

// The button looks dimmed meanwhile, and still takes the press.
TEST_F(InteractTest, APressWithNothingInReachWaitsUntilTheRayMeetsSomething) {
    const auto alpha = [&] { return Object(kButton).GetComponent<engine::Image>()->color.a; };
    StandAtTheDesk();
    // Sampled while the laptop is in reach, as the reference for both the dimmed and the seated
    // comparison.
    const float lit = alpha();
    LookAtTheFloorBehind();
    EXPECT_LT(alpha(), lit * 0.5f) << "nothing in reach: dimmed";
    Run(std::string("tap ") + kButton);
    Run("frames 10");
    EXPECT_TRUE(InputManager::pointerDown);
    EXPECT_FALSE(movement->isSeated);

    Run(std::string("aim ") + kLaptop);
    Run("frames 1");
    EXPECT_TRUE(movement->isSeated) << "the kept press is used as soon as the laptop is in reach";
    EXPECT_FALSE(InputManager::pointerDown);
    Run("frames 1");
    EXPECT_EQ(alpha(), lit) << "seated it is a game's button, never dimmed";
}

TEST_F(InteractTest, TheFridgeDoorOpensAndClosesWithItsCue) {
    StandAtTheFridge();
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(PromptText(), "【冰箱】\n点按钮交互");
    ASSERT_TRUE(DoorClosed());
    // Play counts are running totals, so the test compares with the count at this point.
    const int cues = FridgeCues();

    Run("key down space");
    Run("frames 5");  // held: it went down once
    Run("key up space");
    Run("frames 1");
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(FridgeCues(), cues + 1);

    // The open door keeps its collider, so the ray still meets it where it now is.
    Run(std::string("aim ") + kDoorNote);
    Run("frames 1");
    EXPECT_TRUE(PromptShown());
    Run(std::string("tap ") + kButton);
    EXPECT_TRUE(DoorClosed());
    EXPECT_EQ(FridgeCues(), cues + 2);
    EXPECT_TRUE(HasLogLine("关门"));
    EXPECT_FALSE(movement->isSeated);
}

// Two presses are made while locked, yet the door ends up open: only one use follows, since a
// second would close it again. The flag records that a press is waiting, not how many there were.
TEST_F(InteractTest, WhileThePlayerCannotMoveNothingIsPromptedOrUsedAndAPressIsKept) {
    StandAtTheFridge();
    ASSERT_TRUE(PromptShown());
    movement->canMove = false;  // as under the game-over or quit panel
    Run("frames 1");
    EXPECT_FALSE(PromptShown());
    PressSpace();
    Run(std::string("tap ") + kButton);
    EXPECT_TRUE(DoorClosed());
    EXPECT_TRUE(InputManager::pointerDown);

    movement->canMove = true;
    Run("frames 1");
    EXPECT_TRUE(PromptShown());
    EXPECT_TRUE(DoorOpen()) << "the kept press is used once the player can move again";
    EXPECT_FALSE(InputManager::pointerDown);
}

TEST_F(InteractTest, AnObjectOfNoKnownTagKeepsThePromptTextAndTakesThePress) {
    // The laptop is visited first so that the prompt holds a known text, which the crate must then
    // leave in place.
    StandAtTheDesk();
    const std::string laptopPrompt = PromptText();
    // The crate's centre is 1.5 above the yard floor and 1 ahead of where the player will stand;
    // with a size of 0.5 its near face is at z = 0.75.
    AddBox(app_->scene(), "TestCrate", {0, kTestFloorY + 1.5f, 1}, {0.5f, 0.5f, 0.5f},
           house::kInteractableLayer);
    // Its size was set after it joined the collision world.
    Object("TestCrate").GetComponent<engine::BoxCollider>()->SyncTransform();
    StandInTestYard(0, 0);
    Run("aim TestCrate");
    Run("frames 1");
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(PromptText(), laptopPrompt);
    Run(std::string("tap ") + kButton);
    // The press is used up although nothing happened, so it cannot fire later on another object.
    EXPECT_FALSE(InputManager::pointerDown);
    EXPECT_FALSE(movement->isSeated);
}

TEST_F(InteractTest, TheDoorsTurnDecidesWhetherItOpensOrCloses) {
    // Activated directly, without buying it: this test calls the door itself and needs neither the
    // ray nor a press.
    Object(kFridge).SetActive(true);
    Run("frames 1");
    struct Case {
        float turn;  // degrees about the hinge before the use
        bool opens;
    };
    // Turns from 0 up to and including 10 count as closed and open the door; 10.5 already closes
    // it. -120 and 240 are the same rotation and must agree, and -5 equals 355, which is beyond 10
    // and so closes.
    const Case cases[] = {{0, true},     {5, true},    {10, true}, {10.5f, false},
                          {-120, false}, {240, false}, {-5, false}};
    for (const Case& c : cases) {
        Object(kDoor).transform().SetLocalEulerAngles({0, 0, c.turn});
        Door().OpenOrClose();
        EXPECT_EQ(DoorOpen(), c.opens) << c.turn;
        EXPECT_EQ(DoorClosed(), !c.opens) << c.turn;
    }
}

}  // namespace
