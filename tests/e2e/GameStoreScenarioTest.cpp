// The game store in the real game: seated at the laptop, the player taps through Riraz, buys the starter
// game, opens it from the desktop, quits and finds it again after a restart; a real save file on disk.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameFixture.h"

namespace {

// Drives the store by tapping scene objects and reads the outcome from the game's dumps and from
// components in the scene. A test seats the player and opens the store before it buys, since
// showing the window is what sets up the cards. A tap on a buy button either completes the
// purchase or brings up a message, and the small readers then compare money, owned games, card
// labels and shown windows. Between two launches the state travels through the save file.
constexpr const char* kRirazIcon = "ScreenCanvas/Desktop/Icons/RirazIcon";
constexpr const char* kCards = "ScreenCanvas/RirazWindow/Content/Shelf/Cards/";
// The 9 here and in the next path is the race's app ID, the same number that Card and Owned work
// with.
constexpr const char* kRaceIcon = "ScreenCanvas/Desktop/Icons/DesktopIcon9";
constexpr const char* kRaceEntry = "ScreenCanvas/RirazWindow/MyGames/List/MyGameEntry9";

class GameStoreScenarioTest : public GameFixture {
protected:
    void LaunchWithMoney(int money) {
        GameData rich;
        rich.money = money;
        WriteSave(GameDataToJson(rich));
        Launch();
    }
    void SitAndOpenTheStore() {
        Run("wait 0.3");  // past the restore step
        Run("sit");
        Run("frames 2");
        OpenTheStore();
    }
    void OpenTheStore() {
        Run(std::string("tap ") + kRirazIcon);
        Run("frames 1");  // shown: its cards and shelf set up
    }
    void TapBuy(const std::string& cardKey) { Run("tap " + std::string(kCards) + cardKey + "Card/BuyButton"); }
    void CloseMessage() { Run("tap ScreenCanvas/InfoPanel/CloseButton"); }
    // A finger drags the shelf up by `canvasPixels` on the laptop's screen, through the camera, from
    // near its bottom edge.
    void DragShelfUp(float canvasPixels) {
        const engine::Rect shelf =
            Object("ScreenCanvas/RirazWindow/Content/Shelf").GetComponent<engine::RectTransform>()->PixelRect();
        const glm::vec2 from{shelf.center().x, shelf.min.y + 40};
        const int steps = 4;
        for (int i = 0; i <= steps; ++i) {
            const glm::vec2 at = ScreenPixelOfCanvasPoint("LaptopScreen", from + glm::vec2(0, canvasPixels * i / steps));
            const char* phase = i == 0 ? "began" : "moved";
            Run(std::string("touch ") + phase + " 3 " + std::to_string(at.x) + " " + std::to_string(at.y));
            Run("frames 1");
        }
        const glm::vec2 end = ScreenPixelOfCanvasPoint("LaptopScreen", from + glm::vec2(0, canvasPixels));
        Run("touch ended 3 " + std::to_string(end.x) + " " + std::to_string(end.y));
        Run("frames 1");
    }

    int Money() const { return DumpSection("vitals")["money"].GetInt(); }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        // The document needs a name of its own: the array refers into it, and a temporary would be
        // gone before the loop reads it.
        const rapidjson::Document windows = DumpSection("windows");
        for (const auto& name : windows.GetArray()) names.emplace_back(name.GetString());
        return names;
    }
    std::vector<int> Owned() const {
        std::vector<int> ids;
        const rapidjson::Document store = DumpSection("store");
        for (const auto& id : store["owned"].GetArray()) ids.push_back(id.GetInt());
        return ids;
    }
    // The card's bought mark and button label from the dump.
    std::pair<bool, std::string> Card(int appID) const {
        const rapidjson::Document store = DumpSection("store");
        for (const auto& card : store["cards"].GetArray())
            if (card["appID"].GetInt() == appID) return {card["isBought"].GetBool(), card["button"].GetString()};
        // ASSERT macros cannot be used in a function that returns a value. This records the
        // failure and goes on with false and an empty label.
        ADD_FAILURE() << "no card for app " << appID;
        return {};
    }
    // Inactive objects count too, so true means that the object is in the scene, not that it is
    // visible.
    bool Exists(const std::string& path) const { return app_->scene().FindIncludingInactive(path) != nullptr; }
};

TEST_F(GameStoreScenarioTest, TheStarterGameIsBoughtOpenedAndStillOwnedAfterARestart) {
    Launch();
    SitAndOpenTheStore();
    EXPECT_EQ(Windows(), std::vector<std::string>{"RirazWindow"});
    EXPECT_EQ(Object("ScreenCanvas/RirazWindow/Wallet/Amount").GetComponent<engine::Text>()->text, "10");

    TapBuy("Lairo");  // 200
    EXPECT_EQ(Message(), "金币不足！");
    EXPECT_EQ(Money(), 10);
    CloseMessage();

    TapBuy("Race");
    // The race costs exactly the 10 coins of a fresh game, so a purchase is possible with nothing
    // left over.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Card(9), std::make_pair(true, std::string("已购买")));
    EXPECT_EQ(Owned(), std::vector<int>{9});
    ASSERT_TRUE(Exists(kRaceIcon));
    EXPECT_EQ(Object(std::string(kRaceIcon) + "/Name").GetComponent<engine::Text>()->text, "极速狂飙");

    Run(std::string("tap ") + kRaceEntry);  // beside the store
    EXPECT_EQ(Windows(), (std::vector<std::string>{"RirazWindow", "RaceWindow"}));
    // With both windows minimised, the single window listed afterwards can only have come from the
    // icon.
    Run("tap ScreenCanvas/RaceWindow/TitleBar/MinimizeButton");
    Run("tap ScreenCanvas/RirazWindow/TitleBar/MinimizeButton");
    Run(std::string("tap ") + kRaceIcon);
    EXPECT_EQ(Windows(), std::vector<std::string>{"RaceWindow"});
    Quit();

    Launch();
    Run("wait 0.3");
    EXPECT_EQ(Owned(), std::vector<int>{9}) << "the restore step rebuilt the entry";
    EXPECT_TRUE(Exists(kRaceIcon)) << "and the icon";
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Windows(), std::vector<std::string>{}) << "the store closed again after restoring";
    Run("sit");
    OpenTheStore();
    EXPECT_EQ(Card(9), std::make_pair(true, std::string("已购买")));
    EXPECT_FALSE(Object(std::string(kCards) + "RaceCard/BuyButton").GetComponent<engine::Button>()->interactable);
    // Opening the store after the restore step sets its cards up again, which must not add the
    // race a second time.
    EXPECT_EQ(Owned(), std::vector<int>{9}) << "one entry, not a second";
}

TEST_F(GameStoreScenarioTest, TheGameNotOnSaleIsRefusedEvenWithMoney) {
    LaunchWithMoney(5000);
    SitAndOpenTheStore();
    EXPECT_EQ(Card(8).second, "暂未上架");
    DragShelfUp(700);  // its card is on the second row
    TapBuy("FinalLantacy");
    EXPECT_EQ(Message(), "该游戏尚未上架，敬请期待！");
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Owned(), std::vector<int>{});
    CloseMessage();
    TapBuy("Lota");  // 1000, beside it on the same row
    EXPECT_EQ(Money(), 4000);
    EXPECT_EQ(Owned(), std::vector<int>{0});
}

// From a save with money: the lane battle bought on the shelf's second row, opened from its new desktop
// icon, a run left to the enemy while recording, and the game file it makes is of game 0 with 80 points.
TEST_F(GameStoreScenarioTest, TheLaneBattleIsBoughtOpenedFromItsIconAndItsRecordedRunIsGameZero) {
    LaunchWithMoney(1200);
    SitAndOpenTheStore();
    DragShelfUp(700);
    TapBuy("Lota");
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(Owned(), std::vector<int>{0});
    Run("tap ScreenCanvas/RirazWindow/TitleBar/CloseButton");
    Run("tap ScreenCanvas/Desktop/Icons/DesktopIcon0");
    EXPECT_EQ(Windows(), std::vector<std::string>{"LotaWindow"});
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");
    Run("tap ScreenCanvas/LotaWindow/Content/StartGamePanel/Box/StartButton");
    EXPECT_TRUE(DumpSection("games")["LotaWindow"]["gameStarted"].GetBool());
    Run("wait 300");  // left alone, the battle is lost
    EXPECT_EQ(Message(), "游戏失败！得分：80");
    CloseMessage();
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");
    const std::optional<GameData> saved = GameDataFromJson(ReadSave());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->gameFiles.size(), 1u);
    EXPECT_EQ(saved->gameFiles[0].gameNum, 0);
    EXPECT_EQ(saved->gameFiles[0].gameScore, 80);
}

}  // namespace
