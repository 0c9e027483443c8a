// A scenario from a save on disk: the player walks from the spawn to the exercise bike with the joystick,
// pedals with the interact button and finds the charged battery and the spent stamina in the save file.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "laptop/PowerController.h"
#include "player/PlayerStatus.h"
#include "tests/support/GameFixture.h"

namespace {

class BikeScenarioTest : public GameFixture {};

TEST_F(BikeScenarioTest, WalkingToTheBikeAndPedallingChargesTheLaptopAndIsSaved) {
    GameData tired;
    tired.currentStamina = 70;
    tired.currentPower = 30;
    WriteSave(GameDataToJson(tired));
    Launch();
    ASSERT_FLOAT_EQ(Find<PowerController>()->currenPower, 30);

    // Walking toward the bike with its saddle kept in view, until it is in reach.
    const std::string bikePrompt = "【消耗50体力来发电】\n点按钮交互";
    ASSERT_TRUE(WalkUntilPrompt("House/ExerciseBike/Saddle", bikePrompt, 300)) << "walked into the bike's reach";

    Run("tap HUDCanvas/InteractButton");
    const rapidjson::Document battery = DumpSection("battery");
    EXPECT_FLOAT_EQ(battery["currenPower"].GetFloat(), 100);
    EXPECT_STREQ(battery["label"].GetString(), "100%");
    EXPECT_TRUE(DumpSection("sleep")["cyclePanel"].GetBool());
    EXPECT_EQ(DumpSection("cues")["cycleAudio"].GetInt(), 1);
    const float stamina = Find<PlayerStatus>()->currrentStamina;
    EXPECT_LT(stamina, 20.01f);
    EXPECT_GT(stamina, 15.0f);

    const std::optional<GameData> saved = GameDataFromJson(ReadSave());
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->currentPower, 100) << "the bike saves at once";
    EXPECT_FLOAT_EQ(saved->currentStamina, stamina);

    Run("tap HUDCanvas/InteractButton");
    EXPECT_EQ(DumpSection("panels")["ingameInfoPanel"]["text"].GetString(), std::string("体力不够！"));
    EXPECT_FLOAT_EQ(Find<PlayerStatus>()->currrentStamina, stamina) << "a second ride is refused";
}

}  // namespace
