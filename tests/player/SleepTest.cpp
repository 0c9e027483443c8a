// The bike, the beds, fainting and the next-day panel, in the real scene through the real input path.
// The day change is the video site's own: its day counter tells how many days passed.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/control/GameManager.h"
#include "core/control/InputManager.h"
#include "laptop/PowerController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TimedFade.h"
#include "player/PlayerInteract.h"
#include "player/PlayerStatus.h"
#include "tests/player/PlayerFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

// Checks what using the bike and the beds, and running out of stamina, do to the meters, the day
// counter, the battery, the panels and the save. A test stands the player at a target, sets the
// vitals last so that no drain disturbs them, presses space for a single frame and reads the
// results at once. Timed effects such as the panel fades and getting up are then passed with a
// wait. The day count, the fainting flag and the room message are read together, since one frame
// can change them all.
constexpr const char* kBike = "House/ExerciseBike/Saddle";
constexpr const char* kBed = "House/ProductObjects/Bed";
constexpr const char* kSimpleBed = "House/SimpleBed";
constexpr const char* kNextDayPanel = "HUDCanvas/NextDayPanel";
constexpr const char* kCyclePanel = "HUDCanvas/CyclePanel";
constexpr const char* kButton = "HUDCanvas/InteractButton";
constexpr int kBedProduct = 3;

// Launches the scene itself and does not call PlayerFixture::SetUp, so there is no test yard here,
// and movement and look have to be filled in again for the inherited helpers.
class SleepTest : public PlayerFixture {
protected:
    void SetUp() override {
        InputManager::pointerDown = false;  // the flag outlives scenes
        Launch(PlainSave());
        movement = Find<PlayerMovement>();
        look = Find<MouseLook>();
        status = Find<PlayerStatus>();
        interact = Find<PlayerInteract>();
        day = Find<ZodadivoManager>();
        ASSERT_TRUE(movement && look && status && interact && day);
        // The tests count nights through day->days, which means something only if the interaction
        // changes the day on this same object.
        ASSERT_EQ(interact->zodadivoManager, static_cast<DayChange*>(day));
    }

    // Meters as given, with no drain tick due in the next frames.
    void SetVitals(float stamina, float hunger) {
        status->currrentStamina = stamina;
        status->currentHunger = hunger;
        // Restarts the drain interval. With a tick falling into the next frame, an exact value
        // such as 50 would already be lower when the press is handled.
        status->timer = 0;
    }
    void StandAndAim(const char* at, const char* target) {
        Run(std::string("teleport ") + at);
        Run("frames 5");
        Run(std::string("aim ") + target);
        Run("frames 1");
    }
    void StandAtTheBike() { StandAndAim("1.6 0.05 2.4", kBike); }
    void StandAtTheBed() {
        // The bed has to be owned before it can be aimed at, and the frame in between lets the
        // makeshift bed, which stands in nearly the same place, give way.
        status->CollectedProduct(kBedProduct);
        Run("frames 1");
        StandAndAim("-2.2 0.05 -2.4", "House/ProductObjects/Bed/Model/Mattress");
    }
    void StandAtTheSimpleBed() { StandAndAim("-2.45 0.05 -2.4", "House/SimpleBed/Model/Mattress"); }
    // Only one frame runs, with the key down, so the checks that follow see the state straight
    // after the press.
    void Press() {
        Run("key down space");
        Run("frames 1");
        Run("key up space");
    }
    std::string Prompt() const {
        return Object("HUDCanvas/InteractPrompt").GetComponent<engine::Text>()->text;
    }
    std::string RoomMessage() const {
        return Object("HUDCanvas/IngameInfoPanel/Text").GetComponent<engine::Text>()->text;
    }
    // Takes a pointer to one of AudioManager's cue members, so one helper serves them all. The
    // count is a total since launch; compare it with an earlier reading.
    int Cue(AudioManager::Cue AudioManager::*cue) const { return (Find<AudioManager>()->*cue)->playCount(); }
    PowerController& Battery() const { return *Find<PowerController>(); }
    // Reads the save from storage and not the live objects, which proves that the value was
    // written. A missing field fails the test and yields -1, because indexing an absent member is
    // an error in rapidjson.
    float SavedNumber(const char* field) const {
        rapidjson::Document save;
        save.Parse(ReadSave().c_str());
        EXPECT_TRUE(save.IsObject() && save.HasMember(field)) << field;
        return save.IsObject() && save.HasMember(field) ? save[field].GetFloat() : -1.0f;
    }

    PlayerStatus* status = nullptr;
    PlayerInteract* interact = nullptr;
    ZodadivoManager* day = nullptr;  // its days count the day changes; a fresh save starts at 0
};

TEST_F(SleepTest, TheBikeAtExactlyFiftyChargesTheLaptopAndThePlayerFaintsInTheSameFrame) {
    StandAtTheBike();
    ASSERT_EQ(Prompt(), "【消耗50体力来发电】\n点按钮交互");
    // Nearly empty, so that the full charge can be told from a battery that was full already.
    Battery().currenPower = 1;
    const int cycleCues = Cue(&AudioManager::cycleAudio);
    // Stamina goes 50 - 50 = 0, then the faint gives 50 back. Hunger pays 3 for it: 40 - 3 = 37.
    SetVitals(50, 40);
    Press();

    EXPECT_FLOAT_EQ(Battery().currenPower, Battery().maxPower);
    EXPECT_FLOAT_EQ(SavedNumber("currentPower"), 100) << "the bike saves the charge";
    EXPECT_EQ(Cue(&AudioManager::cycleAudio), cycleCues + 1);
    EXPECT_TRUE(Active(kCyclePanel));
    EXPECT_FLOAT_EQ(status->currrentStamina, 50) << "spent to 0, then fainted in the same frame step";
    EXPECT_FLOAT_EQ(status->currentHunger, 37);
    EXPECT_EQ(day->days, 1);
    EXPECT_TRUE(interact->hasFallen);
    EXPECT_EQ(RoomMessage(), PlayerInteract::kFallen);
    EXPECT_TRUE(Active(kNextDayPanel));
    EXPECT_FALSE(Find<GameManager>()->isGameOver);

    Run("wait 3");
    EXPECT_FALSE(Active(kCyclePanel)) << "the charge note hides itself";
    EXPECT_FALSE(Active(kNextDayPanel)) << "the next-day panel fades and hides itself";
    EXPECT_FALSE(interact->hasFallen) << "the end of the fade re-arms the fainting message";
}

TEST_F(SleepTest, TheBikeBelowFiftyIsRefusedAndSpendsNothing) {
    StandAtTheBike();
    Battery().currenPower = 40;
    // Half a point short of the price. The refusal takes nothing, not even the part that is there,
    // and so no faint follows.
    SetVitals(49.5f, 40);
    Press();
    EXPECT_EQ(RoomMessage(), PlayerInteract::kNotEnoughStamina);
    EXPECT_FLOAT_EQ(status->currrentStamina, 49.5f);
    EXPECT_FLOAT_EQ(Battery().currenPower, 40);
    EXPECT_FALSE(Active(kCyclePanel));
    EXPECT_EQ(day->days, 0);
}

TEST_F(SleepTest, TheBedTakesThePlayerAtThirtyAndRefusesAtThirtyPointFive) {
    StandAtTheBed();
    ASSERT_EQ(Prompt(), "【下一天，补充体力100】\n点按钮交互");
    // The limit is 30 inclusive: 30.5 is refused here and 30 is accepted below.
    SetVitals(30.5f, 40);
    Press();
    EXPECT_EQ(RoomMessage(), PlayerInteract::kTooRestedToSleep);
    EXPECT_FLOAT_EQ(status->currrentStamina, 30.5f);
    EXPECT_EQ(day->days, 0);

    // Kept to check the way back, since sleeping moves the player onto the bed.
    const glm::vec3 stoodAt = Position();
    const int sleepCues = Cue(&AudioManager::sleepAudio);
    SetVitals(30, 40);
    Press();
    EXPECT_FLOAT_EQ(status->currrentStamina, 130) << "until the next drain tick";
    EXPECT_FLOAT_EQ(status->currentHunger, 40) << "the real bed costs no hunger";
    EXPECT_EQ(day->days, 1);
    EXPECT_EQ(Cue(&AudioManager::sleepAudio), sleepCues + 1);
    // The place to lie is found by its child index under the bed, so reordering the bed's children
    // would move it.
    const engine::Transform& lyingPlace =
        *Object(kBed).transform().children()[PlayerInteract::kLyingPlaceChild];
    EXPECT_LT(glm::distance(Position(), lyingPlace.position()), 1e-4f) << "lying on the bed";
    EXPECT_FALSE(movement->controller->enabled());

    // Makes a tick due in the next frame. The result is exactly 100, so the clamp comes after the
    // tick's loss and not before it.
    status->timer = status->loseStatusInterval;
    Run("frames 1");
    EXPECT_FLOAT_EQ(status->currrentStamina, 100) << "the next drain tick clamps";
    Run("wait 2.5");
    EXPECT_LT(glm::distance(Position(), stoodAt), 0.05f) << "back where the player stood";
    // The player gets up with no rotation left, whichever way they faced before lying down; abs
    // accepts either sign of the same quaternion.
    EXPECT_NEAR(std::abs(glm::dot(movement->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_TRUE(movement->controller->enabled());
    // Getting up does not count a second day.
    EXPECT_EQ(day->days, 1);
}

TEST_F(SleepTest, TheMakeshiftBedCostsTwoHungerUnlessThePlayerHasLessThanTwo) {
    struct Case {
        float hunger;
        float hungerAfter;
    };
    // The cost is taken whole or not at all: 2.5 pays and keeps 0.5, while 1.5 cannot pay and
    // stays. The night passes either way, with stamina 20 + 60 = 80.
    for (const Case c : {Case{40, 38}, Case{2.5f, 0.5f}, Case{1.5f, 1.5f}}) {
        StandAtTheSimpleBed();
        ASSERT_EQ(Prompt(), "【下一天，补充体力60】\n点按钮交互");
        const int days = day->days;
        SetVitals(20, c.hunger);
        Press();
        EXPECT_FLOAT_EQ(status->currrentStamina, 80) << c.hunger;
        EXPECT_FLOAT_EQ(status->currentHunger, c.hungerAfter) << c.hunger;
        EXPECT_EQ(day->days, days + 1) << c.hunger;
        // Lets the player get up before the next case teleports them to the bed again.
        Run("wait 2.5");
    }
}

TEST_F(SleepTest, FaintingAtHungerTwoRestoresFiftyStaminaAndLeavesHungerAlone) {
    // Three stages: at 2.1 nothing happens, at 2 the message appears, and at 1 the player faints.
    SetVitals(2.1f, 2);
    Run("frames 1");
    EXPECT_FALSE(interact->hasFallen);
    SetVitals(2, 2);
    Run("frames 1");
    EXPECT_TRUE(interact->hasFallen);
    EXPECT_EQ(RoomMessage(), PlayerInteract::kFallen);
    EXPECT_EQ(day->days, 0) << "the message comes before the faint";
    // The faint gives 1 + 50 = 51. Its price of 3 hunger is more than the 2 left, so hunger is not
    // touched.
    SetVitals(1, 2);
    Run("frames 1");
    EXPECT_FLOAT_EQ(status->currrentStamina, 51);
    EXPECT_FLOAT_EQ(status->currentHunger, 2);
    EXPECT_EQ(day->days, 1);
}

TEST_F(SleepTest, WhileSeatedNothingIsPromptedButThePlayerStillFaints) {
    StandAtTheBike();
    Run("sit");
    Run("frames 1");
    EXPECT_FALSE(Active("HUDCanvas/InteractPrompt"));
    Run(std::string("tap ") + kButton);
    EXPECT_EQ(day->days, 0);
    // Fainting does not depend on the ray or on being able to move: 0.5 + 50 = 50.5 and 50 - 3 =
    // 47.
    SetVitals(0.5f, 50);
    Run("frames 1");
    EXPECT_EQ(day->days, 1);
    EXPECT_FLOAT_EQ(status->currrentStamina, 50.5f);
    EXPECT_FLOAT_EQ(status->currentHunger, 47);
    EXPECT_TRUE(movement->isSeated) << "fainting does not move the player";
}

TEST_F(SleepTest, ASecondFaintingMessageWaitsForTheNextDayPanelsFade) {
    SetVitals(1, 50);
    Run("frames 1");
    ASSERT_TRUE(interact->hasFallen);
    ASSERT_TRUE(Active(kNextDayPanel));
    // Closed by hand so that a second message would be visible as the panel opening again.
    Run("tap HUDCanvas/IngameInfoPanel/CloseButton");
    SetVitals(2, 50);
    Run("frames 1");
    EXPECT_FALSE(Active("HUDCanvas/IngameInfoPanel")) << "suppressed while the panel fades";
    Run("wait 3");
    ASSERT_FALSE(Active(kNextDayPanel));
    // Set again because the vitals went on draining during the wait.
    SetVitals(2, 50);
    Run("frames 1");
    EXPECT_TRUE(Active("HUDCanvas/IngameInfoPanel"));
    EXPECT_EQ(RoomMessage(), PlayerInteract::kFallen);

    // The faded panel is left almost transparent. Showing it again must therefore reset the alpha,
    // or the next night would be invisible.
    const float nightAlpha = Object(kNextDayPanel).GetComponent<engine::Image>()->color.a;
    EXPECT_LT(nightAlpha, 0.01f) << "faded out";
    SetVitals(1, 50);
    Run("frames 1");
    EXPECT_TRUE(Active(kNextDayPanel));
    EXPECT_GT(Object(kNextDayPanel).GetComponent<engine::Image>()->color.a, 0.9f)
        << "the next night starts dark";
}

TEST_F(SleepTest, TheFaintingMessageLeavesTheNightsLinesInView) {
    SetVitals(1, 50);
    Run("frames 1");
    ASSERT_TRUE(Active("HUDCanvas/IngameInfoPanel"));
    ASSERT_TRUE(Active(kNextDayPanel));
    const auto rect = [&](const std::string& path) {
        return Object(path).GetComponent<engine::RectTransform>()->PixelRect();
    };
    const engine::Rect message = rect("HUDCanvas/IngameInfoPanel");
    for (const char* line : {"Text", "NightText"}) {
        const engine::Rect r = rect(std::string(kNextDayPanel) + "/" + line);
        // The two are clear of each other when one ends at or before the point where the other
        // begins, vertically; the horizontal extent is not looked at.
        EXPECT_TRUE(r.max.y <= message.min.y || r.min.y >= message.max.y) << line << " is under the message";
    }
}

TEST_F(SleepTest, TheMakeshiftBedGivesWayToTheRealBed) {
    ASSERT_TRUE(Active(kSimpleBed));
    status->CollectedProduct(kBedProduct);
    Run("frames 1");
    EXPECT_TRUE(Active(kBed));
    EXPECT_FALSE(Active(kSimpleBed));
}

TEST_F(SleepTest, TheDumpShowsTheSleepAndThePrompt) {
    StandAtTheBike();
    // Taken before the faint, while the bike is still in reach and prompted.
    rapidjson::Document prompt = DumpSection("prompt");
    ASSERT_TRUE(prompt.IsObject());
    EXPECT_TRUE(prompt["active"].GetBool());
    EXPECT_STREQ(prompt["text"].GetString(), "【消耗50体力来发电】\n点按钮交互");
    SetVitals(1, 50);
    Run("frames 1");
    rapidjson::Document sleep = DumpSection("sleep");
    ASSERT_TRUE(sleep.IsObject());
    EXPECT_TRUE(sleep["nextDayPanel"].GetBool());
    // The bike was aimed at but not used, so its panel must not be reported along with the
    // night's.
    EXPECT_FALSE(sleep["cyclePanel"].GetBool());
    EXPECT_TRUE(DumpSection("vitals")["hasFallen"].GetBool());
}

}  // namespace
