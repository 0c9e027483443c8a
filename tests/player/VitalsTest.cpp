// The player's vitals and money in a small scene of the real managers: the meters, the drain, the
// low-hunger warning, starving, the money's bounds, the restore step and loading damaged flag arrays.
#include <gtest/gtest.h>

#include <climits>
#include <regex>

#include "core/control/AudioManager.h"
#include "core/save/GameDataJson.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerStatus.h"
#include "scene/UiFactory.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SmallScene.h"

namespace {

// Exercises PlayerStatus in a small scene that has only what it needs: two bars with number
// labels, a money label and empty objects for the products and prizes. BuildVitals wires these by
// hand, and LaunchVitals starts the scene and finds the component. Tests write the meters directly
// and then run frames, or a wait long enough for a drain tick, before reading the labels, the
// sounds, the dump or the next save. Money and ownership flags are static and outlive a scene, so
// a save that should be loaded has to be written before the launch.
class VitalsTest : public GameFixture {
protected:
    void LaunchVitals() {
        LaunchScene([](engine::Scene& scene) { BuildVitals(scene); });
        status = Find<PlayerStatus>();
        ASSERT_TRUE(status);
    }
    static void BuildVitals(engine::Scene& scene) {
        const SmallScene parts = BuildSmallScene(scene);
        engine::GameObject& panel = ui::MakeRect(*parts.hud, "StatusPanel", {{0, 1}, {40, -40}, {560, 250}});
        auto& status = scene.CreateObject("Player").AddComponent<PlayerStatus>();
        status.hungerSlider =
            &ui::MakeStatusBar(panel, "HungerSlider", {{0, 1}, {156, -30}, {370, 44}}, palette::kHunger);
        status.staminaSlider =
            &ui::MakeStatusBar(panel, "StaminaSlider", {{0, 1}, {156, -104}, {370, 44}}, palette::kStamina);
        status.moneyText =
            &ui::MakeLabel(panel, "MoneyText", "", {{0, 0}, {20, 20}, {300, 60}}, 40, palette::kWhite);
        // The numbers are children of the sliders, so they are hidden and shown together with the
        // bars.
        status.hungerText = &ui::MakeLabel(status.hungerSlider->gameObject(), "Value", "", {}, 34, palette::kWhite);
        status.staminaText = &ui::MakeLabel(status.staminaSlider->gameObject(), "Value", "", {}, 34, palette::kWhite);
        engine::GameObject& room = scene.CreateObject("Room");
        // One object for each product, in order, because a product's number is its index in this
        // list.
        for (int i = 0; i < PlayerStatus::kProductCount; ++i)
            status.productGameObjects.push_back(
                &scene.CreateObject("Product" + std::to_string(i), &room.transform()));
        for (int i = 0; i < PlayerStatus::kPrizeCount; ++i)
            status.prizesGameObject.push_back(
                &scene.CreateObject("Prize" + std::to_string(i), &room.transform()));
        // The restore step finds them all shown, as authored, and hides what is not owned.
        room.transform().Find("Prize0")->gameObject().SetActive(false);
        // Unlike the products, both prizes start hidden. One seen later was shown by the code
        // under test, not by the scene.
        room.transform().Find("Prize1")->gameObject().SetActive(false);
    }
    // Call it before launching; the record is read when the scene starts.
    void WriteRecord(const GameData& data) const { WriteSave(GameDataToJson(data)); }
    int Cue(AudioManager::Cue AudioManager::*cue) const { return (Find<AudioManager>()->*cue)->playCount(); }
    bool Shown(const std::string& path) const { return Object(path).activeInHierarchy(); }
    std::string InRoomMessage() const { return DumpSection("panels")["ingameInfoPanel"]["text"].GetString(); }

    PlayerStatus* status = nullptr;
};

TEST_F(VitalsTest, ChangesBelowZeroAreRefusedWholeAndTheTopIsClampedOnlyByTheNextTick) {
    LaunchVitals();
    struct Case {
        float hunger, stamina;
        int hungerChange, staminaChange;
        bool hungerTaken, staminaTaken;
        float hungerAfter, staminaAfter;
    };
    // 3 - 5 would be -2, so the call is refused and 3 stays, while 5 - 5 reaches 0 and is allowed.
    // Upward there is no refusal: 30 + 100 gives 130 and 100 + 1 gives 101. A change of 0 counts
    // as taken.
    const Case cases[] = {
        {3, 50, -5, 0, false, true, 3, 50},
        {5, 5, -5, -5, true, true, 0, 0},
        {40, 30, 0, 100, true, true, 40, 130},
        {100, 0, 1, -1, true, false, 101, 0},
    };
    for (const Case& c : cases) {
        status->currentHunger = c.hunger;
        status->currrentStamina = c.stamina;
        EXPECT_EQ(status->ChangeHunger(c.hungerChange), c.hungerTaken) << c.hunger << " " << c.hungerChange;
        EXPECT_EQ(status->ChangeStamina(c.staminaChange), c.staminaTaken)
            << c.stamina << " " << c.staminaChange;
        EXPECT_FLOAT_EQ(status->currentHunger, c.hungerAfter);
        EXPECT_FLOAT_EQ(status->GetStamina(), c.staminaAfter);
    }
    status->currentHunger = 50;
    status->currrentStamina = 30;
    ASSERT_TRUE(status->ChangeStamina(100));
    // Restarts the interval, so the three frames pass without a tick and the following wait
    // contains exactly one.
    status->timer = 0;
    Run("frames 3");
    EXPECT_FLOAT_EQ(DumpSection("vitals")["stamina"].GetFloat(), 130.0f) << "over 100 until the next tick";
    Run("wait 0.25");
    // Exactly 100 after a tick that also drains stamina: the loss is taken from 130 first and the
    // result is then clamped.
    EXPECT_FLOAT_EQ(status->GetStamina(), 100.0f);
    EXPECT_FLOAT_EQ(status->currentHunger, 50.0f - PlayerStatus::kHungerLoss);
}

TEST_F(VitalsTest, TheSlidersAndTheMoneyLabelShowTheMetersWhileTheBarsAreShown) {
    LaunchVitals();
    PlayerStatus::money = 1234567;
    status->currentHunger = 25;
    status->currrentStamina = 80;
    Run("frames 1");
    EXPECT_EQ(status->moneyText->text, "1234567");
    // The bars run from 0 to 1 for a meter of 0 to 100, so 25 shows as 0.25.
    EXPECT_NEAR(status->hungerSlider->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(status->staminaSlider->value(), 0.80f, 1e-3f);
    Object("HUDCanvas/StatusPanel").SetActive(false);
    // The new 60 must not reach the slider, which keeps the 0.25 of its last visible frame.
    status->currentHunger = 60;
    Run("frames 1");
    EXPECT_NEAR(status->hungerSlider->value(), 0.25f, 1e-4f) << "hidden bars are left alone";

    Object("HUDCanvas/StatusPanel").SetActive(true);
    // The numbers over the bars are whole, and read above 100 while the meter does (until the next tick).
    status->currentHunger = 103.6f;
    status->currrentStamina = 49.4f;
    status->timer = -10.0f;  // no drain tick in this frame
    Run("frames 1");
    // Rounded to the nearest whole number, not cut off: 103.6 gives 104 and 49.4 gives 49.
    EXPECT_EQ(status->hungerText->text, "104");
    EXPECT_EQ(status->staminaText->text, "49");
}

TEST_F(VitalsTest, TheLowHungerWarningComesOnceAtTenAndIsReArmedOnlyAtEleven) {
    LaunchVitals();
    const int popsAtStart = Cue(&AudioManager::popInfoAudio);
    struct Step {
        float hunger;
        int warningsSoFar;
    };
    // The first 10 warns. 10.5 and 10.9 are not enough to re-arm, so the 10 and 9 after them stay
    // silent; 11 re-arms, the next 10 warns again and 3 adds nothing. The gap keeps a meter that
    // hovers around 10 from warning over and over.
    const Step steps[] = {{12, 0}, {10, 1}, {10.5f, 1}, {10, 1}, {10.9f, 1},
                          {9, 1},  {11, 1}, {10, 2},    {3, 2}};
    const engine::AudioSource& hungry = *Find<AudioManager>()->hungryAudio;
    int hungryStarts = 0;
    for (const Step& step : steps) {
        const int warningsBefore = Cue(&AudioManager::popInfoAudio) - popsAtStart;
        // Read before the frame, because the frame itself may start the sound. A warning that
        // comes while it still plays does not restart it, so the expected count has to follow the
        // playback.
        const bool hungryWasPlaying = hungry.isPlaying();
        status->currentHunger = step.hunger;
        Run("frames 1");
        EXPECT_EQ(Cue(&AudioManager::popInfoAudio) - popsAtStart, step.warningsSoFar) << "at " << step.hunger;
        if (step.warningsSoFar > warningsBefore && !hungryWasPlaying) ++hungryStarts;
        EXPECT_EQ(hungry.playCount(), hungryStarts)
            << "started with a warning unless still playing, at " << step.hunger;
    }
    EXPECT_EQ(InRoomMessage(), "饿的不行啦！外面或许会有吃的吗？");
    EXPECT_TRUE(DumpSection("vitals")["lowHealthWarned"].GetBool());
}

TEST_F(VitalsTest, StarvingEndsTheGameAndHungerStaysAtZero) {
    LaunchVitals();
    // So little that the first tick uses it up.
    status->currentHunger = 0.01f;
    Run("wait 0.25");
    const rapidjson::Document over = DumpSection("gameOver");
    EXPECT_TRUE(over["active"].GetBool());
    EXPECT_STREQ(over["text"].GetString(), "你饿死啦！");
    // Many more ticks pass in this second. Hunger must not go below zero, and the end of the game
    // must not be announced again, as the single fail sound shows.
    Run("wait 1");
    EXPECT_EQ(DumpSection("vitals")["hunger"].GetDouble(), 0.0);
    EXPECT_EQ(Cue(&AudioManager::failAudio), 1);
}

// Needs no scene, since both the money and MoneyChange are static.
TEST(MoneyChangeTest, SaturatesAtTheLimitsOfA32BitInteger) {
    struct Case {
        int money, amount, after;
    };
    // INT_MAX - 5 + 10 would pass the limit by 5 and stops at INT_MAX; plain int addition there
    // would be undefined behaviour. The last case has extreme operands but a sum of -1, which fits
    // and must come out exact.
    const Case cases[] = {
        {100, -30, 70},
        {INT_MAX - 5, 10, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 5, -10, INT_MIN},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        PlayerStatus::money = c.money;
        PlayerStatus::MoneyChange(c.amount);
        EXPECT_EQ(PlayerStatus::money, c.after) << c.money << " + " << c.amount;
    }
}

TEST_F(VitalsTest, CollectingAProductShowsItsObjectExceptForTheRecharge) {
    LaunchVitals();
    // The restore step runs 0.2 seconds after the start and hides what is not owned. Collecting
    // before that would prove nothing, as the objects are still shown.
    Run("wait 0.3");
    ASSERT_FALSE(Shown("Room/Product3"));
    // The restore step leaves this one alone, so it is hidden by hand to see whether collecting
    // brings it back.
    Object("Room/Product10").SetActive(false);
    status->CollectedProduct(3);
    status->CollectedProduct(10);
    EXPECT_TRUE(PlayerStatus::productsBought[3]);
    EXPECT_TRUE(PlayerStatus::productsBought[10]);
    EXPECT_TRUE(Shown("Room/Product3"));
    EXPECT_FALSE(Shown("Room/Product10")) << "the recharge has no room object to show";
    // Valid prizes are 0 and 1. The numbers just outside, 2 and -1, must be ignored without
    // showing either prize or reaching beyond the list.
    status->SetPrizeToTrue(2);
    status->SetPrizeToTrue(-1);
    EXPECT_FALSE(Shown("Room/Prize0"));
    EXPECT_FALSE(Shown("Room/Prize1"));
    status->SetPrizeToTrue(1);
    EXPECT_TRUE(Shown("Room/Prize1"));
}

TEST_F(VitalsTest, TheRestoreStepShowsOwnedObjectsAndPrizesAFifthOfASecondAfterStart) {
    GameData data;
    data.productsBought = std::vector<bool>(12, false);  // an older save: products 12..17 not owned
    data.productsBought[0] = data.productsBought[10] = data.productsBought[11] = true;
    data.prizesUnlocked = {false, true};
    data.money = 4321;
    data.currentHunger = 42.5f;
    WriteRecord(data);
    // The flags are static, so a load that only filled in the 12 saved entries would leave this
    // one set.
    PlayerStatus::productsBought[15] = true;  // left over from a run before the load
    LaunchVitals();
    EXPECT_EQ(PlayerStatus::money, 4321);
    EXPECT_FLOAT_EQ(status->currentHunger, 42.5f);
    EXPECT_EQ(PlayerStatus::productsBought.size(), 18u);
    EXPECT_FALSE(PlayerStatus::productsBought[15]);
    EXPECT_TRUE(Shown("Room/Product5")) << "nothing changes before 0.2 s";
    // 0.15 seconds is still short of the step; the further 0.1 makes 0.25 and passes it.
    Run("wait 0.15");
    EXPECT_TRUE(Shown("Room/Product5"));
    Run("wait 0.1");
    // 0 and 11 stay because they are owned. 10 would be seen whether owned or not, since it
    // started shown.
    for (int i = 0; i < PlayerStatus::kProductCount; ++i)
        EXPECT_EQ(Shown("Room/Product" + std::to_string(i)), i == 0 || i == 10 || i == 11)
            << i << " (10 is never touched)";
    EXPECT_FALSE(Shown("Room/Prize0"));
    EXPECT_TRUE(Shown("Room/Prize1"));
}

// An older or edited save can hold shorter flag arrays (or none): they load padded with false, extra
// entries stay, every fixed position can be read and set, and the next save writes the padded arrays.
TEST_F(VitalsTest, ShortOrMissingFlagArraysInTheSaveLoadPaddedAndSavePadded) {
    struct Case {
        const char* name;
        std::string gamesBought, prizesUnlocked;  // JSON text; empty: the member is left out
        std::vector<bool> gamesAfter, prizesAfter;
    };
    // The expected values include the SetPrizeToTrue(1) made below: an empty prize list is padded
    // to two false entries and then becomes false, true. In the longer case the sixth game and the
    // third prize must survive the round trip.
    const Case cases[] = {
        {"short", "[false, true]", "[]", {false, true, false, false, false}, {false, true}},
        {"missing", "", "", {false, false, false, false, false}, {false, true}},
        {"longer",
         "[true, false, false, false, false, true]",
         "[true, false, true]",
         {true, false, false, false, false, true},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = GameDataToJson(GameData{});
        for (const auto& [member, value] :
             {std::pair{"gamesBought", c.gamesBought}, {"prizesUnlocked", c.prizesUnlocked}}) {
            // Matches the member's name, its whole array and a comma if one follows. The arrays
            // hold no nested brackets, so the first closing one ends the match.
            const std::regex old(std::string("\\s*\"") + member + "\": \\[[^\\]]*\\],?");
            text = std::regex_replace(
                text, old, value.empty() ? "" : std::string("\n  \"") + member + "\": " + value + ",");
        }
        // Confirms that the edited text still parses, so a later failure is about the padding and
        // not about broken JSON.
        ASSERT_TRUE(GameDataFromJson(text)) << text;
        WriteSave(text);
        LaunchVitals();
        Run("wait 0.3");  // the restore step reads all five slots and both prizes
        // Writes to the last fixed position, which in the short and missing cases exists only
        // because of the padding.
        status->SetPrizeToTrue(1);
        Run("save");
        const std::optional<GameData> saved = GameDataFromJson(ReadSave());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->gamesBought, c.gamesAfter);
        EXPECT_EQ(saved->prizesUnlocked, c.prizesAfter);
        // Ends this run so that the next case launches afresh and loads its own save.
        Quit();
    }
}

TEST_F(VitalsTest, WithoutRoomObjectsTheSceneIsReportedAndOwnershipStillWorks) {
    LaunchScene([](engine::Scene& scene) {
        BuildSmallScene(scene);
        scene.CreateObject("Player").AddComponent<PlayerStatus>();
    });
    // The absent objects are reported in the log, and the restore step and both calls below must
    // cope with the empty lists.
    EXPECT_TRUE(HasLogLine("PlayerStatus: 0 product and 0 prize objects"));
    status = Find<PlayerStatus>();
    Run("wait 0.3");
    status->CollectedProduct(3);
    status->SetPrizeToTrue(0);
    // The flags are set even though there is no object to show, so ownership does not depend on
    // the room.
    EXPECT_TRUE(PlayerStatus::productsBought[3]);
    EXPECT_TRUE(PlayerStatus::prizesUnlocked[0]);
}

TEST_F(VitalsTest, TheVitalsSectionIsLeftOutWithoutPlayerStatus) {
    LaunchScene([](engine::Scene& scene) { BuildSmallScene(scene); });
    EXPECT_TRUE(DumpSection("vitals").IsNull());
    // The first scene has to end before the second, which does have a PlayerStatus, can be
    // launched in the same test.
    Quit();
    LaunchVitals();
    const rapidjson::Document vitals = DumpSection("vitals");
    ASSERT_TRUE(vitals.IsObject());
    EXPECT_EQ(vitals["money"].GetInt(), 10) << "a fresh record's money";
    EXPECT_FALSE(vitals["lowHealthWarned"].GetBool());
}

}  // namespace
