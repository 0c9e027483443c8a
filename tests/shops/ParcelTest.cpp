// The parcels in the real game: they wait across restarts in their order, open through the interaction
// one by one, arrive for the fan prizes at the day change, and a parcel the game does not know goes.
#include <gtest/gtest.h>

#include "player/PlayerStatus.h"
#include "shops/PackageManager.h"
#include "tests/support/GoodsFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

// Plays parcels through in a running game: a test usually writes a save, launches, buys or opens
// parcels or moves the day on, then compares the waiting list. The helpers inherited from the
// goods fixture read the live state from the console's dump and the stored state from the save
// file. The two can differ until a save happens, so several tests check both.
class ParcelTest : public GoodsFixture {};

TEST_F(ParcelTest, ParcelsWaitAcrossARestartInOrderAndEachOpensOnItsOwn) {
    GameData data;
    data.money = 500;
    LaunchWith(data);
    OpenShop();
    for (int id : {2, 3, 4}) Buy(id);
    const std::vector<Parcel> bought{{2, "书架"}, {3, "舒适大床"}, {4, "冰箱"}};
    EXPECT_EQ(Parcels(), bought);
    Relaunch();
    EXPECT_EQ(Parcels(), bought);

    // OpenShop sat the player down, so they have to stand before LookAt moves them to the parcel.
    Run("stand");
    LookAt(ParcelPath(3), kBeforeParcel);
    EXPECT_EQ(Prompt(), "【舒适大床】\n点按钮交互");
    // The middle of three is opened, so a mix-up with a neighbour or a changed order would show in
    // the list.
    OpenParcel(3);
    EXPECT_EQ(Parcels(), (std::vector<Parcel>{{2, "书架"}, {4, "冰箱"}}));
    EXPECT_EQ(RoomProducts(), std::vector<int>{3});
    EXPECT_EQ(Cue("unpackAudio"), 1);
    // This has to be read before Relaunch, whose Quit saves as well and would hide a missing save
    // on opening.
    const GameData saved = Saved();  // saved at once: owned, the parcel gone
    EXPECT_TRUE(saved.productsBought[3]);
    ASSERT_EQ(saved.packages.size(), 2u);
    EXPECT_EQ(saved.packages[0].packageId, 2);
    EXPECT_EQ(saved.packages[1].packageId, 4);
    EXPECT_FALSE(Object("House/SimpleBed").activeSelf()) << "the real bed replaces the makeshift one";

    Relaunch();
    EXPECT_EQ(RoomProducts(), std::vector<int>{3});
    EXPECT_EQ(Parcels().size(), 2u);
}

TEST_F(ParcelTest, TheFanPrizesArriveAsParcelsAndOpenIntoThePlaques) {
    struct Case {
        int fans;
        bool firstUnlocked;
        std::vector<Parcel> parcels;
    };
    // 99999 is one short and sends nothing, while exactly 100000 sends parcel 18. A million sends
    // both in one day change, or only 19 when the first prize is already unlocked.
    const Case cases[] = {
        {99999, false, {}},
        {100000, false, {{18, "10万粉丝奖牌"}}},
        {1000000, false, {{18, "10万粉丝奖牌"}, {19, "100万粉丝奖牌"}}},
        {1000000, true, {{19, "100万粉丝奖牌"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fans);
        GameData data;
        data.fansCount = c.fans;
        data.prizesUnlocked[0] = c.firstUnlocked;
        data.upName = "测试";
        LaunchWith(data);
        Find<ZodadivoManager>()->NextDay();
        EXPECT_EQ(Parcels(), c.parcels);
        Find<ZodadivoManager>()->NextDay();
        EXPECT_EQ(Parcels(), c.parcels) << "a waiting prize is not sent twice";
        EXPECT_EQ(Saved().packages.size(), c.parcels.size());
        // Quit saves, so it must come before the next round's LaunchWith writes its own data over
        // that file.
        Quit();
    }
}

TEST_F(ParcelTest, OpeningThePrizeParcelUnlocksAndShowsItsPlaque) {
    GameData data;
    data.packages.emplace_back(18, "10万粉丝奖牌");
    LaunchWith(data);
    OpenParcel(18);
    EXPECT_TRUE(Parcels().empty());
    EXPECT_TRUE(PlayerStatus::prizesUnlocked[0]);
    EXPECT_TRUE(Object("House/PrizeObjects/SilverPlaque").activeSelf());
    EXPECT_TRUE(Saved().prizesUnlocked[0]);
}

// An edited save: the parcel shows, opens into nothing, and goes for good.
TEST_F(ParcelTest, AParcelOfAnUnknownIdGoesWhenOpenedWithAnErrorLine) {
    GameData data;
    data.packages.emplace_back(25, "神秘包裹");
    LaunchWith(data);
    ASSERT_EQ(Parcels(), (std::vector<Parcel>{{25, "神秘包裹"}}));
    OpenParcel(25);
    EXPECT_TRUE(Parcels().empty());
    EXPECT_TRUE(HasLogLine("PackageItem: the parcel 神秘包裹 holds the unknown ID 25"));
    EXPECT_TRUE(Saved().packages.empty());
    // ID 25 lies beyond the 18 product slots, so no slot may be set and the list may not grow.
    EXPECT_EQ(Saved().productsBought, std::vector<bool>(18, false));
}

TEST_F(ParcelTest, ASecondParcelOfAWaitingIdIsNotMade) {
    LaunchWith(GameData{});
    auto& manager = *Find<PackageManager>();
    manager.GeneratePackage(Package(4, "冰箱"));
    manager.GeneratePackage(Package(4, "冰箱"));
    manager.GeneratePackage(Package(7, "炸鸡"));
    EXPECT_EQ(Parcels(), (std::vector<Parcel>{{4, "冰箱"}, {7, "炸鸡"}}));
}

}  // namespace
