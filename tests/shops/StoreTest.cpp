// The game store in a small scene of the real managers and the real app records: a Riraz window of the
// test's own with a shelf of cards, the two templates and the parents, tapped through the real event path.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "core/control/AudioManager.h"
#include "core/save/GameDataJson.h"
#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "player/GameSlots.h"
#include "player/PlayerStatus.h"
#include "scene/UiFactory.h"
#include "shops/MyGamesDisplay.h"
#include "shops/NewGameDisplay.h"
#include "shops/RirazControl.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SmallScene.h"

namespace {

using engine::GameObject;

// Sells games in a small hand-built scene and checks what a purchase changes: money, the game
// slot, the owned list, the desktop icons and the save file. BuildStore lays out the window, its
// cards and the two templates that RirazControl is given. LaunchStore starts that scene and waits
// until saved games are restored, which leaves the window closed, so OpenStore has to come before
// a tap on a card. Tests set PlayerStatus::money between launching and buying. PlayerStatus is
// read through static members, the rest through the console's dump or the scene's objects.
constexpr int kRirazWindow = 2;  // the store's own record names this child of the screen
constexpr const char* kWindow = "ScreenCanvas/Window2";
constexpr const char* kShelf = "ScreenCanvas/Window2/Shelf/";
constexpr const char* kIcons = "ScreenCanvas/Desktop/Icons/";
constexpr const char* kOwned = "ScreenCanvas/Window2/MyGames/List/";

// An entry or icon template: its picture and name label as children 0 and 1, a button over it that opens
// the app.
template <class Display>
GameObject& Template(GameObject& holder, const std::string& name) {
    // The picture has to be made before the label, since the order of creation gives them their
    // places as children 0 and 1.
    GameObject& item = ui::MakePanel(holder, name, {{0, 1}, {0, 0}, {200, 200}}, palette::kWhite);
    item.AddComponent<engine::Button>().AddListener(item.AddComponent<Display>(), &Display::OpenApp);
    ui::MakePanel(item, "Icon", {{0.5f, 1}, {0, -10}, {120, 120}}, palette::kWhite);
    ui::MakeLabel(item, "Name", "", {{0.5f, 0}, {0, 10}, {200, 50}}, 30, palette::kInk);
    return item;
}

// A shelf card: picture, name, description, price and the purchase button with its label.
void Card(GameObject& shelf, int appID, int index) {
    // CardOf and Buy find a card by this name, so a change here must be made there too. Cards are
    // 200 high and 220 apart: index 2 sits at -440, leaving a gap of 20 below the card before it.
    GameObject& card = ui::MakePanel(shelf, "Card" + std::to_string(appID),
                                     {{0, 1}, {0, -220.0f * index}, {1400, 200}}, palette::kWhite);
    auto& display = card.AddComponent<NewGameDisplay>();
    // The card takes its data from the real app records. An ID that matches none leaves the
    // display's app as it was constructed.
    for (const App& app : Apps::ReadRecords(Apps::kResourcePath, false))
        if (app.appID == appID) display.app = app;
    display.gameImage = ui::MakePanel(card, "Image", {{0, 0.5f}, {10, 0}, {180, 180}}, palette::kWhite)
                            .GetComponent<engine::Image>();
    display.gameNameText =
        &ui::MakeLabel(card, "Name", "", {{0, 1}, {200, -10}, {600, 60}}, 36, palette::kInk);
    display.gameDescriptionText =
        &ui::MakeLabel(card, "Description", "", {{0, 0}, {200, 10}, {800, 100}}, 28, palette::kInk);
    display.pirceText = &ui::MakeLabel(card, "Price", "", {{1, 1}, {-10, -10}, {200, 60}}, 36, palette::kInk);
    display.purchaseButton =
        &ui::MakeButton(card, "BuyButton", "", {{1, 0}, {-10, 10}, {240, 100}}, palette::kAccent);
    display.purchaseButton->AddListener(display, &NewGameDisplay::PurchaseGame);
    // The button's label is its first child. The display keeps it apart from the button because it
    // rewrites the text, for example to 已购买 after a purchase.
    display.buttonText =
        display.purchaseButton->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
}

// The window's layout: the shelf first, the owned-games list as the second child of the fifth child,
// the hidden templates last.
void BuildStore(engine::Scene& scene, std::initializer_list<int> cards) {
    // The window is not made here: the small scene must already hold it as child 2 of the screen,
    // the same object that kWindow names by path.
    const SmallScene parts = BuildSmallScene(scene);
    GameObject& window = parts.screen->transform().GetChild(kRirazWindow)->gameObject();
    auto& store = window.AddComponent<RirazControl>();
    GameObject& shelf = ui::MakeRect(window, "Shelf", {{0, 1}, {0, 0}, {1400, 1000}});
    int index = 0;
    for (int appID : cards) Card(shelf, appID, index++);
    // The three empty fillers take child places 1 to 3 behind the shelf, which puts MyGames at
    // place 4, the fifth. Inside it the title comes first, so List is the second child. Adding or
    // removing a child here moves the owned list away from where the store looks for it.
    for (const char* filler : {"Title", "Banner", "Divider"}) ui::MakeRect(window, filler, {});
    GameObject& owned = ui::MakeRect(window, "MyGames", {{1, 1}, {0, 0}, {400, 1000}});
    ui::MakeLabel(owned, "Title", "我的游戏", {{0.5f, 1}, {0, 0}, {400, 60}}, 36, palette::kInk);
    ui::MakeRect(owned, "List", {{0.5f, 1}, {0, -80}, {400, 900}});
    GameObject& templates = ui::MakeRect(window, "Templates", {});
    // An inactive parent hides both templates, so only copies made from them can be seen or
    // tapped.
    templates.SetActive(false);
    store.myGamePrefab = &Template<MyGamesDisplay>(templates, "MyGame");
    store.iconPrefab = &Template<IconDisplay>(templates, "GameIcon");

    auto& status = scene.CreateObject("Player").AddComponent<PlayerStatus>();
    status.rirazPanel = &window;
}

// Adds the steps and readings that the store tests share. The readings are taken afresh at each
// call, so a test can compare the state before and after a step.
class StoreTest : public GameFixture {
protected:
    void LaunchStore(std::initializer_list<int> cards = {0, 6, 7, 8, 9}) {
        // Copying an initializer_list does not copy its elements. They live only as long as the
        // LaunchStore call, so the scene has to be built before that call returns.
        LaunchScene([cards](engine::Scene& scene) { BuildStore(scene, cards); });
        Run("wait 0.3");  // past the restore step
    }
    void OpenStore() {
        Object(kWindow).SetActive(true);
        // One frame lets the newly shown cards run before a test reads or taps them.
        Run("frames 1");
    }
    // The reference points into the running scene, so it must not be kept past Quit or another
    // launch.
    NewGameDisplay& CardOf(int appID) const {
        return *Object(kShelf + std::string("Card") + std::to_string(appID)).GetComponent<NewGameDisplay>();
    }
    void Buy(int appID) { Run("tap " + std::string(kShelf) + "Card" + std::to_string(appID) + "/BuyButton"); }
    std::vector<int> Owned() const {
        std::vector<int> ids;
        // The document needs a name of its own: the array in the loop points into it, and a
        // temporary would be gone before the first step.
        const rapidjson::Document store = DumpSection("store");
        for (const auto& id : store["owned"].GetArray()) ids.push_back(id.GetInt());
        return ids;
    }
    std::vector<int> DesktopIcons() const {
        std::vector<int> ids;
        // Children without an IconDisplay, or whose display has no app yet, are skipped. The IDs
        // come in the order of the children, so comparisons also check the order of the icons.
        for (const engine::Transform* child : Object("ScreenCanvas/Desktop/Icons").transform().children())
            if (auto* icon = child->gameObject().GetComponent<IconDisplay>(); icon && icon->app)
                ids.push_back(icon->app->appID);
        return ids;
    }
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        const rapidjson::Document windows = DumpSection("windows");
        for (const auto& name : windows.GetArray()) names.emplace_back(name.GetString());
        return names;
    }
    // The argument is a pointer to a member and picks which of the manager's cues to count, as in
    // &AudioManager::purchaseAudio.
    int Cue(AudioManager::Cue AudioManager::*cue) const { return (Find<AudioManager>()->*cue)->playCount(); }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
};

TEST_F(StoreTest, CardsShowTheirRecordAndOurPrices) {
    LaunchStore();
    OpenStore();
    const NewGameDisplay& race = CardOf(9);
    EXPECT_EQ(race.gameNameText->text, "极速狂飙");
    EXPECT_EQ(race.gameImage->sprite, "icon_race");
    EXPECT_EQ(race.pirceText->text, "$10") << "the starter game";
    EXPECT_EQ(CardOf(0).pirceText->text, "$1000");
    EXPECT_FALSE(race.gameDescriptionText->text.empty());
    const rapidjson::Document store = DumpSection("store");
    ASSERT_EQ(store["cards"].Size(), 5u);
    for (const auto& card : store["cards"].GetArray()) {
        EXPECT_FALSE(card["isBought"].GetBool());
        EXPECT_STREQ(card["button"].GetString(), card["appID"].GetInt() == 8 ? "暂未上架" : "购买");
    }
    // The five default cards belong to game apps with a slot, so no card may be reported. App 2
    // further down shows the opposite case.
    EXPECT_FALSE(HasLogLine("NewGameDisplay"));
}

TEST_F(StoreTest, MoneyEqualToThePriceBuysTheGameAndLeavesNothing) {
    LaunchStore();
    // App 9 costs $10, so this is the exact limit: a check for more money than the price would
    // refuse it.
    PlayerStatus::money = 10;
    OpenStore();
    Buy(9);
    EXPECT_EQ(PlayerStatus::money, 0);
    EXPECT_TRUE(PlayerStatus::gamesBought[3]);
    const NewGameDisplay& card = CardOf(9);
    EXPECT_TRUE(card.isBought);
    EXPECT_FALSE(card.purchaseButton->interactable);
    EXPECT_EQ(card.buttonText->text, "已购买");
    EXPECT_EQ(Cue(&AudioManager::purchaseAudio), 1);
    EXPECT_EQ(Owned(), std::vector<int>{9});
    EXPECT_EQ(DesktopIcons(), std::vector<int>{9});
}

// The app may be ended without a quit notice right after: the money and the slot are on disk already.
TEST_F(StoreTest, APurchaseIsSavedAtOnce) {
    LaunchStore();
    PlayerStatus::money = 10;
    OpenStore();
    Buy(9);
    // Read while the game still runs, because Quit would write the save too and prove nothing
    // about the purchase.
    const std::optional<GameData> saved = GameDataFromJson(ReadSave());
    ASSERT_TRUE(saved) << "written before any quit";
    EXPECT_EQ(saved->money, 0);
    EXPECT_TRUE(saved->gamesBought[3]);
}

TEST_F(StoreTest, EachGameAppSetsItsOwnSlot) {
    // Pairs of app ID and slot. The two numberings differ, so app 9 has slot 3 and app 6 has slot
    // 1. App 8 is missing because its purchase is refused.
    const int expected[][2] = {{9, 3}, {7, 2}, {0, 0}, {6, 1}};
    for (const auto& [appID, slot] : expected) {
        LaunchStore();
        PlayerStatus::money = 5000;
        OpenStore();
        Buy(appID);
        Quit();
        const std::optional<GameData> saved = GameDataFromJson(ReadSave());
        ASSERT_TRUE(saved);
        // Removed only after Quit has written it and the test has read it. Left in place, app 9's
        // slot 3 would be restored in the round for app 7, and the check that no other slot is set
        // would fail.
        std::filesystem::remove(SavePath());  // the next game starts fresh
        for (int s = 0; s < kGameSlotCount; ++s)
            EXPECT_EQ(saved->gamesBought[s], s == slot) << "app " << appID;
    }
}

TEST_F(StoreTest, RefusalsLeaveMoneySlotsAndTheListAlone) {
    LaunchStore();
    // Far more than enough, so the refusal of app 8 can only come from its not being on sale. That
    // refusal also plays no money cue, which is why the count is still 0 below.
    PlayerStatus::money = 100000;
    OpenStore();
    Buy(8);
    EXPECT_EQ(Message(), "该游戏尚未上架，敬请期待！");
    EXPECT_EQ(PlayerStatus::money, 100000) << "even with the money";
    EXPECT_FALSE(PlayerStatus::gamesBought[4]);
    EXPECT_EQ(Cue(&AudioManager::notEnoughMoneyAudio), 0);

    // One short of the $1000 that app 0 costs.
    PlayerStatus::money = 999;
    Buy(0);
    EXPECT_EQ(Message(), "金币不足！");
    EXPECT_EQ(Cue(&AudioManager::notEnoughMoneyAudio), 1);
    EXPECT_EQ(PlayerStatus::money, 999);

    // This purchase succeeds and leaves 999 - 10 = 989. The direct call after it must not take
    // another 10 or add a second entry.
    Buy(9);
    CardOf(9).PurchaseGame();  // its button no longer clicks; a second purchase is refused all the same
    EXPECT_EQ(Message(), "金币不足！");
    EXPECT_EQ(PlayerStatus::money, 989);
    EXPECT_EQ(Owned(), std::vector<int>{9});
    EXPECT_TRUE(Object(kWindow).activeSelf());
}

TEST_F(StoreTest, OnePurchaseMakesOneEntryAndOneIconBothOpeningTheGamesWindow) {
    LaunchStore();
    PlayerStatus::money = 10;
    OpenStore();
    Buy(9);
    ASSERT_EQ(Owned(), std::vector<int>{9});
    ASSERT_EQ(DesktopIcons(), std::vector<int>{9});
    EXPECT_EQ(Object(kOwned + std::string("MyGame9/Name")).GetComponent<engine::Text>()->text, "极速狂飙");

    // The entry in the owned list is named after the template plus the app ID, MyGame9, just as
    // the desktop icon is GameIcon9.
    Run("tap " + std::string(kOwned) + "MyGame9");
    EXPECT_EQ(Windows(), (std::vector<std::string>{"Window2", "Window10"}))
        << "the store stays open beside the game";
    EXPECT_EQ(DumpSection("taskbar")[0].GetInt(), 9);

    // Both windows are closed by hand, so Window10 can only be showing again because the icon
    // opened it. The taskbar must then still hold a single entry for the game.
    Object("ScreenCanvas/Window10").SetActive(false);
    Object(kWindow).SetActive(false);
    Run("tap " + std::string(kIcons) + "GameIcon9");
    EXPECT_EQ(Windows(), std::vector<std::string>{"Window10"});
    EXPECT_EQ(DumpSection("taskbar").Size(), 1u);
}

TEST_F(StoreTest, TheRestoreStepAddsOwnedGamesInSlotOrderAndClosesTheStore) {
    GameData data;
    // Slots 1 and 4 stand for apps 6 and 8, the order expected in both lists. The save has to be
    // on disk before the launch, because the restore step reads it then.
    data.gamesBought = {false, true, false, false, true};
    WriteSave(GameDataToJson(data));
    LaunchStore();
    EXPECT_EQ(Owned(), (std::vector<int>{6, 8}));
    EXPECT_EQ(DesktopIcons(), (std::vector<int>{6, 8}));
    EXPECT_FALSE(Object(kWindow).activeSelf()) << "closed after loading";

    OpenStore();
    EXPECT_TRUE(CardOf(6).isBought);
    EXPECT_FALSE(CardOf(6).purchaseButton->interactable);
    EXPECT_EQ(CardOf(6).buttonText->text, "已购买");
    // Owning app 8 does not change its label: not being on sale wins over being bought, while app
    // 6 in the same save reads 已购买. Both buttons are disabled.
    EXPECT_EQ(CardOf(8).buttonText->text, "暂未上架");
    EXPECT_FALSE(CardOf(8).purchaseButton->interactable);
    EXPECT_EQ(CardOf(7).buttonText->text, "购买");
    EXPECT_EQ(Owned(), (std::vector<int>{6, 8})) << "opening the store adds nothing";
}

TEST_F(StoreTest, RestoringGameMinusOneLogsAndMakesNothing) {
    LaunchStore();
    // Opened first, so that the closed window below is the work of the call with -1 and not left
    // over from launching.
    OpenStore();
    Find<RirazControl>()->AddBoughtGames(-1);
    EXPECT_TRUE(HasLogLine("gameid is -1"));
    EXPECT_FALSE(Object(kWindow).activeSelf());
    EXPECT_TRUE(Owned().empty());
    EXPECT_TRUE(DesktopIcons().empty());
}

// Only game apps belong on the shelf: another card is reported, still sells, and is not owned after a reload.
TEST_F(StoreTest, ACardWithoutASlotIsReportedAndItsPurchaseIsNotSaved) {
    LaunchStore({2, 9});
    PlayerStatus::money = 50;
    OpenStore();
    EXPECT_TRUE(HasLogLine("NewGameDisplay: the card of app 2"));
    EXPECT_FALSE(HasLogLine("NewGameDisplay: the card of app 9"));
    Buy(2);
    EXPECT_EQ(PlayerStatus::money, 50) << "Lr's price is 0";
    // The running game lists app 2 as owned although no slot was set. The save records slots, so
    // after Quit and a new launch there is nothing to bring it back.
    EXPECT_EQ(Owned(), std::vector<int>{2});
    EXPECT_EQ(PlayerStatus::gamesBought, std::vector<bool>(5, false));
    Quit();
    LaunchStore({2, 9});
    EXPECT_TRUE(Owned().empty());
}

TEST_F(StoreTest, TheStoreSectionIsLeftOutWithoutAStore) {
    // The small scene alone, without BuildStore, has neither a RirazControl nor the Player object
    // added there. DumpSection gives null for a section that the dump leaves out, which differs
    // from an empty one.
    LaunchScene([](engine::Scene& scene) { BuildSmallScene(scene); });
    EXPECT_TRUE(DumpSection("store").IsNull());
    EXPECT_TRUE(DumpSection("battery").IsNull());
    EXPECT_TRUE(DumpSection("vitals").IsNull());
}

}  // namespace
