// The laptop battery in a small scene of the real managers: the shown charge (slider, fill colour, label),
// the drain, the three warnings and their re-arming, product 12, the recharge's reset while the goods
// shop is open, the flat battery, and a reload resuming at the saved charge.
#include <gtest/gtest.h>

#include "core/control/AudioManager.h"
#include "core/save/GameDataJson.h"
#include "laptop/PowerController.h"
#include "player/GoodsShopRecords.h"
#include "player/PlayerStatus.h"
#include "scene/UiFactory.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SmallScene.h"

namespace {

// The goods shop is not built yet: this one keeps the eighteen records' bought marks.
class RecordingShop : public engine::ComponentOf<RecordingShop, GoodsShopRecords> {
public:
    std::vector<bool> bought = std::vector<bool>(PlayerStatus::kProductCount, false);
    void InitializeProducts() override { bought.assign(bought.size(), false); }
    // An ID outside the records is ignored, so the vector is never indexed out of bounds.
    void ChangeProductBoughtState(int id, bool isBought) override {
        if (id >= 0 && id < static_cast<int>(bought.size())) bought[id] = isBought;
    }
};

class BatteryTest : public GameFixture {
protected:
    static constexpr int kShopWindow = 5;  // the goods shop's window among the screen's children

    // The bought marks are static and would carry over from an earlier test. They are cleared
    // before the launch, so that the battery never runs a frame with an old product 12.
    void SetUp() override {
        PlayerStatus::productsBought.assign(PlayerStatus::kProductCount, false);
        LaunchBattery();
    }
    // Also used for a second launch within a test, after Quit. The battery pointer is fetched anew
    // each time, because the old one belongs to the scene that has ended.
    void LaunchBattery() {
        LaunchScene([](engine::Scene& scene) { BuildBattery(scene); });
        battery = Find<PowerController>();
        ASSERT_TRUE(battery);
    }
    // The slider as the desktop's taskbar authors it: background, then the fill area with the fill.
    static void BuildBattery(engine::Scene& scene) {
        const SmallScene parts = BuildSmallScene(scene);
        engine::GameObject& taskbar = parts.screen->transform().Find("Desktop/Taskbar")->gameObject();
        engine::GameObject& status = ui::MakeRect(taskbar, "Status", {{1, 0.5f}, {0, 0}, {178, 120}});
        engine::GameObject& slider = ui::MakeRect(status, "PowerSlider", {{0, 0}, {0, 10}, {84, 40}});
        ui::MakePanel(slider, "Background", {}, palette::kWhite);
        engine::GameObject& area = ui::MakeRect(slider, "Fill Area", {});
        engine::GameObject& fill = ui::MakePanel(area, "Fill", {}, palette::kWhite);
        auto& bar = slider.AddComponent<engine::Slider>();
        bar.interactable = false;
        bar.fillRect = fill.GetComponent<engine::RectTransform>();
        auto& battery = status.AddComponent<PowerController>();
        battery.powerSlider = &bar;
        battery.powerPercentage =
            &ui::MakeLabel(status, "PowerPercentage", "", {{1, 0}, {0, 8}, {90, 44}}, 28, palette::kWhite);
        engine::GameObject& shop = parts.screen->transform().GetChild(kShopWindow)->gameObject();
        // The shop component sits on the window object, so opening or closing the window also
        // switches the component between active and inactive. The battery knows it only through
        // the GoodsShopRecords interface.
        battery.varUduControl = &shop.AddComponent<RecordingShop>();
    }
    rapidjson::Document Battery() const { return DumpSection("battery"); }
    // Sets the charge and shows it: one frame, too short to drain a unit.
    void ShowCharge(float units) {
        battery->currenPower = units;
        // Drops the play time gathered towards the next unit. Otherwise a frame after a long wait
        // could complete the 36 seconds and show one unit less than was set.
        battery->timer = 0.0f;
        Run("frames 1");
    }
    // Counts how often the message sound has played since the launch. Tests compare differences,
    // so sounds from before their own steps do not matter.
    int Messages() const { return (Find<AudioManager>()->popInfoAudio)->playCount(); }
    // The text belongs to the temporary document. Returning std::string copies it before that
    // document is destroyed.
    std::string DesktopMessage() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    std::string RoomMessage() const { return DumpSection("panels")["ingameInfoPanel"]["text"].GetString(); }

    PowerController* battery = nullptr;
};

TEST_F(BatteryTest, TheSliderFillAndLabelShowTheCharge) {
    struct Case {
        float units;
        const char* label;
        bool green;
    };
    // The colour changes just below 20: 20 itself is still green, 19.5 is not. Whole charges show
    // no decimals, while 20.5 keeps its fraction.
    const Case cases[] = {
        {100, "100%", true},     {87, "87%", true}, {20.5f, "20.5%", true}, {20, "20%", true},
        {19.5f, "19.5%", false}, {3, "3%", false},  {0, "0%", false},
    };
    for (const Case& c : cases) {
        ShowCharge(c.units);
        const rapidjson::Document shown = Battery();
        EXPECT_FLOAT_EQ(shown["slider"].GetFloat(), c.units / 100.0f) << c.units;
        EXPECT_STREQ(shown["label"].GetString(), c.label);
        // The fill is dumped as colour channels, red at index 0 and green at index 1. Only which
        // of them is larger is checked, so the exact shades may change.
        const float green = shown["fill"][1].GetFloat(), red = shown["fill"][0].GetFloat();
        EXPECT_EQ(green > red, c.green) << c.units << " units";
    }
    EXPECT_EQ(PowerController::PercentText(100.0f / 3.0f), "33.33333%") << "seven significant digits";
    EXPECT_EQ(PowerController::PercentText(12.5f), "12.5%");
}

TEST_F(BatteryTest, OneUnitDrainsEveryThirtySixSecondsOfPlay) {
    EXPECT_FLOAT_EQ(battery->currenPower, 100.0f) << "a fresh game starts full";
    // 35.9 seconds stay just under the 36 of one unit. The 0.2 that follow make 36.1 and cross it
    // once.
    Run("wait 35.9");
    EXPECT_FLOAT_EQ(battery->currenPower, 100.0f);
    Run("wait 0.2");
    EXPECT_FLOAT_EQ(battery->currenPower, 99.0f);
    // One more frame lets the label catch up, whichever of draining and showing comes first within
    // a frame.
    Run("frames 1");
    EXPECT_STREQ(Battery()["label"].GetString(), "99%");
}

TEST_F(BatteryTest, EachWarningComesOnceAndAgainAfterARefill) {
    struct Step {
        float units;
        int messagesSoFar;
    };
    // 20 and 10 add one message each. 5 adds two, one on the desktop and one in the room, which
    // takes the count from 2 to 4. The charges in between add none, because a warning already
    // given stays marked.
    const Step steps[] = {{21, 0}, {20, 1}, {15, 1}, {10, 2}, {6, 2}, {5, 4}, {4, 4}};
    const int before = Messages();
    for (const Step& step : steps) {
        ShowCharge(step.units);
        EXPECT_EQ(Messages() - before, step.messagesSoFar) << "at " << step.units;
        if (step.units == 20) {
            EXPECT_EQ(DesktopMessage(), "电量仅剩20%，请尽快充电！");
        }
        if (step.units == 10) {
            EXPECT_EQ(DesktopMessage(), "电量仅剩10%，如果电脑没电将游戏失败！");
        }
    }
    EXPECT_EQ(DesktopMessage(), "电量仅剩5%，电脑将马上关机，游戏存档将丢失！");
    EXPECT_EQ(RoomMessage(), "电量仅剩5%，电脑将马上关机，游戏存档将丢失！");

    // The refill has to clear all three marks. The same steps then count up again from 4, reaching
    // 8 at the end.
    battery->RecoverPower();
    const rapidjson::Document refilled = Battery();
    EXPECT_FALSE(refilled["warned20"].GetBool() || refilled["warned10"].GetBool() ||
                 refilled["warned5"].GetBool());
    for (const Step& step : steps) {
        ShowCharge(step.units);
        EXPECT_EQ(Messages() - before, 4 + step.messagesSoFar) << "again at " << step.units;
    }
}

TEST_F(BatteryTest, OwningProductTwelveFillsTheBatteryAndLeavesTheWarningsGiven) {
    // A single jump from full to 3 passes all three thresholds, so every warning is marked at
    // once.
    ShowCharge(3);
    ASSERT_TRUE(battery->warned5);
    PlayerStatus::productsBought[PowerController::kEverFullProduct] = true;
    Run("frames 1");
    EXPECT_FLOAT_EQ(battery->currenPower, 100.0f);
    // 40 seconds are longer than the 36 that cost a unit, so a drain would show as 99.
    Run("wait 40");
    const rapidjson::Document shown = Battery();
    EXPECT_FLOAT_EQ(shown["currenPower"].GetFloat(), 100.0f) << "nothing is lost while owned";
    EXPECT_STREQ(shown["label"].GetString(), "100%");
    // Unlike RecoverPower, owning the product refills the charge without clearing the marks.
    EXPECT_TRUE(shown["warned20"].GetBool() && shown["warned10"].GetBool() && shown["warned5"].GetBool());
}

TEST_F(BatteryTest, TheRechargeIsOnSaleAgainAtNinetyWhileTheShopIsOpen) {
    auto* shop = Find<RecordingShop>();
    ASSERT_FALSE(shop) << "the shop's window starts closed";
    Object("ScreenCanvas/Window5").SetActive(true);
    // Looked up again because Find gave null while the window was closed.
    shop = Find<RecordingShop>();
    ASSERT_TRUE(shop);
    struct Case {
        float units;
        bool shopOpen;
        bool stillBought;
    };
    // Both conditions are needed. 91 is too full even with the shop open, 90 with the shop closed
    // changes nothing, and 90 with it open clears the marks, so the limit itself counts.
    const Case cases[] = {{91, true, true}, {90, false, true}, {90, true, false}, {40, true, false}};
    for (const Case& c : cases) {
        // Both marks are set again for each case, since a case that puts the recharge back on sale
        // clears them.
        PlayerStatus::productsBought[PowerController::kRechargeProduct] = true;
        shop->bought[PowerController::kRechargeProduct] = true;
        shop->gameObject().SetActive(c.shopOpen);
        ShowCharge(c.units);
        EXPECT_EQ(PlayerStatus::productsBought[PowerController::kRechargeProduct], c.stillBought) << c.units;
        EXPECT_EQ(shop->bought[PowerController::kRechargeProduct], c.stillBought) << c.units;
    }
}

TEST_F(BatteryTest, AFlatBatteryEndsTheGameAndTheBikeSavesOneAtOneUnit) {
    // One unit is not yet flat, so a refill at this point lets the game go on.
    ShowCharge(1);
    battery->RecoverPower();
    Run("frames 2");
    EXPECT_FALSE(DumpSection("gameOver")["active"].GetBool());
    EXPECT_FLOAT_EQ(battery->currenPower, 100.0f);

    // Exactly 0 is enough, and the single frame that ShowCharge runs already ends the game.
    ShowCharge(0);
    const rapidjson::Document over = DumpSection("gameOver");
    EXPECT_TRUE(over["active"].GetBool());
    EXPECT_STREQ(over["text"].GetString(), "笔记本没电关机了...UP主生涯就这样结束了吗...");
}

TEST_F(BatteryTest, ASliderWithoutItsFillIsReportedAndTheBatteryStillRuns) {
    // SetUp has launched the full battery scene, which must end before this smaller one can
    // replace it.
    Quit();
    LaunchScene([](engine::Scene& scene) {
        const SmallScene parts = BuildSmallScene(scene);
        auto& battery = parts.screen->AddComponent<PowerController>();
        battery.powerSlider = &ui::MakeStatusBar(*parts.screen, "PowerSlider", {}, palette::kWhite);
    });
    EXPECT_TRUE(HasLogLine("PowerController: the slider has no fill image"));
    // The pointer from SetUp belongs to the scene that was quit, so it has to be replaced before
    // ShowCharge uses it.
    battery = Find<PowerController>();
    ShowCharge(15);
    EXPECT_TRUE(battery->warned20);
    EXPECT_FLOAT_EQ(battery->powerSlider->value(), 0.15f);
}

// The battery fills itself at set-up, and the persistence manager loads after every other Start: a
// reloaded game goes on at the saved charge.
TEST_F(BatteryTest, AReloadResumesAtTheSavedCharge) {
    ShowCharge(37);
    Run("save");
    const std::optional<GameData> saved = GameDataFromJson(ReadSave());
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->currentPower, 37.0f);
    Quit();

    LaunchBattery();
    // Checked before any further frame is run: the launch alone must leave 37, not the 100 of a
    // fresh game.
    EXPECT_FLOAT_EQ(battery->currenPower, 37.0f);
    Run("frames 1");
    EXPECT_STREQ(Battery()["label"].GetString(), "37%");
}

}  // namespace
