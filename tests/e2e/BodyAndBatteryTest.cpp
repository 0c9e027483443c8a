// Hunger, stamina, money and the laptop battery in the real game, from real save files on disk: what the
// HUD and the taskbar show, the warnings in the two message panels and the two ways the game ends.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "laptop/PowerController.h"
#include "platform/ui/Slider.h"
#include "player/PlayerStatus.h"
#include "scene/Palette.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr const char* kHunger = "HUDCanvas/StatusPanel/HungerSlider";
constexpr const char* kStamina = "HUDCanvas/StatusPanel/StaminaSlider";

class BodyAndBatteryTest : public GameFixture {
protected:
    void LaunchWith(const GameData& data) {
        WriteSave(GameDataToJson(data));
        Launch();
    }
    float SliderValue(const std::string& path) const { return Object(path).GetComponent<engine::Slider>()->value(); }
    std::string Label(const std::string& path) const { return Object(path).GetComponent<engine::Text>()->text; }
    std::string Panel(const char* which) const { return DumpSection("panels")[which]["text"].GetString(); }
    rapidjson::Document Battery() const { return DumpSection("battery"); }
    // Frames until the charge is down to `units` (at most a minute of game time), then one more, in which
    // the shown level is read.
    void DrainTo(float units) {
        const PowerController& battery = *Find<PowerController>();
        for (int frame = 0; frame < 3600 && battery.currenPower > units; ++frame) Run("frames 1");
        Run("frames 1");
    }
    std::string GameOverText() const {
        const rapidjson::Document over = DumpSection("gameOver");
        return over["active"].GetBool() ? over["text"].GetString() : "";
    }
};

TEST_F(BodyAndBatteryTest, TheHudShowsTheLoadedBodyAndMoneyAndTheDrain) {
    GameData data;
    data.currentHunger = 50;
    data.currentStamina = 80;
    data.money = 1234;
    LaunchWith(data);
    Run("frames 1");
    EXPECT_FLOAT_EQ(SliderValue(kHunger), 0.5f);
    EXPECT_FLOAT_EQ(SliderValue(kStamina), 0.8f);
    EXPECT_EQ(Label("HUDCanvas/StatusPanel/MoneyText"), "1234");
    Run("wait 10");  // 0.65 stamina and 0.06 hunger a second at most
    EXPECT_NEAR(SliderValue(kStamina), 0.8f - 0.065f, 0.002f);
    EXPECT_NEAR(SliderValue(kHunger), 0.5f - 0.006f, 0.0003f);
    PlayerStatus::MoneyChange(-234);
    Run("frames 1");
    EXPECT_EQ(Label("HUDCanvas/StatusPanel/MoneyText"), "1000");
}

TEST_F(BodyAndBatteryTest, LowHungerWarnsInTheRoomAndStarvingEndsTheGame) {
    GameData data;
    data.currentHunger = 10.02f;  // two drain ticks above the warning
    LaunchWith(data);
    Run("frames 1");
    EXPECT_EQ(Panel("ingameInfoPanel"), "");
    Run("wait 0.5");
    EXPECT_EQ(Panel("ingameInfoPanel"), PlayerStatus::kHungryText);
    EXPECT_TRUE(DumpSection("vitals")["lowHealthWarned"].GetBool());
    EXPECT_EQ(GameOverText(), "");

    Find<PlayerStatus>()->currentHunger = 0.01f;
    Run("wait 0.3");
    EXPECT_EQ(GameOverText(), "你饿死啦！");
    EXPECT_FLOAT_EQ(DumpSection("vitals")["hunger"].GetFloat(), 0.0f);
}

// With the battery draining a unit a second (a tuning value), from a saved 21 units down to flat.
TEST_F(BodyAndBatteryTest, TheBatteryResumesWarnsAtEachLevelOnTheDesktopAndEndsTheGameWhenFlat) {
    GameData data;
    data.currentPower = 21;
    LaunchWith(data);
    EXPECT_FLOAT_EQ(Battery()["currenPower"].GetFloat(), 21.0f) << "a reload resumes the saved level";
    Find<PowerController>()->losePowerInterval = 1.0f;
    struct Step {
        float power;
        const char* desktopText;
        const char* label;
    };
    const Step steps[] = {{20, PowerController::kWarning20, "20%"},
                          {10, PowerController::kWarning10, "10%"},
                          {5, PowerController::kWarning5, "5%"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        DrainTo(step.power);
        const rapidjson::Document battery = Battery();
        EXPECT_FLOAT_EQ(battery["currenPower"].GetFloat(), step.power);
        EXPECT_EQ(battery["label"].GetString(), std::string(step.label));
        EXPECT_EQ(Panel("infoPanel"), step.desktopText);
    }
    EXPECT_EQ(Panel("ingameInfoPanel"), PowerController::kWarning5) << "the last warning reaches the room too";
    EXPECT_EQ(GameOverText(), "");
    DrainTo(0);
    EXPECT_EQ(GameOverText(), PowerController::kFlatText);
}

TEST_F(BodyAndBatteryTest, TheFillIsGreenAtTwentyAndRedBelow) {
    for (const float power : {20.0f, 19.0f}) {
        GameData data;
        data.currentPower = power;
        LaunchWith(data);
        Run("frames 1");
        const rapidjson::Document battery = Battery();
        const glm::vec4 fill(battery["fill"][0].GetFloat(), battery["fill"][1].GetFloat(),
                             battery["fill"][2].GetFloat(), battery["fill"][3].GetFloat());
        EXPECT_EQ(fill, power >= 20 ? palette::kCharged : palette::kDanger) << power;
        Quit();
    }
}

// Starving first, then the battery runs flat in the same run: the first text stays, one fail cue.
TEST_F(BodyAndBatteryTest, StarvingAndAFlatBatteryInOneRunEndTheGameOnce) {
    GameData data;
    data.currentHunger = 0.01f;
    data.currentPower = 1;
    LaunchWith(data);
    Run("wait 0.5");
    EXPECT_EQ(GameOverText(), "你饿死啦！");
    Run("wait 40");  // the last unit goes after 36 s
    EXPECT_FLOAT_EQ(Battery()["currenPower"].GetFloat(), 0.0f);
    EXPECT_EQ(GameOverText(), "你饿死啦！");
    EXPECT_EQ(DumpSection("cues")["failAudio"].GetInt(), 1);
    Run("wait 40");
    EXPECT_EQ(Battery()["label"].GetString(), std::string("0%")) << "a flat battery stays at 0";
}

}  // namespace
