// The goods shop in the real game, seated at the laptop with a save of the test's own: the purchase rules
// in their order, the categories and the list's height, the recharge, and the cards kept in step with
// their records (a waiting parcel after a restart, eating, the battery).
#include <gtest/gtest.h>

#include "laptop/PowerController.h"
#include "platform/ui/RectTransform.h"
#include "player/FoodControl.h"
#include "player/PlayerStatus.h"
#include "shops/ProductDisplay.h"
#include "tests/support/GoodsFixture.h"

namespace {

GameData WithMoney(int money, std::initializer_list<int> owned = {}) {
    GameData data;
    data.money = money;
    for (int id : owned) data.productsBought[id] = true;
    return data;
}

class GoodsShopTest : public GoodsFixture {
protected:
    VarUduControl& Shop() const { return *Object("ScreenCanvas/VarUduWindow").GetComponent<VarUduControl>(); }
    float ListHeight() const {
        return Object(std::string(kCards).substr(0, std::string(kCards).size() - 1))
            .GetComponent<engine::RectTransform>()
            ->sizeDelta.y;
    }
};

struct PurchaseCase {
    const char* what;
    int money;
    std::initializer_list<int> owned;
    int id;
    const char* refusal;  // nullptr: bought
};

// The checks run bookshelf, fridge, money: a locked product that is also too dear reports the lock.
TEST_F(GoodsShopTest, PurchasesFollowTheRulesInTheirOrder) {
    const PurchaseCase cases[] = {
        {"money equal to the price", 90, {}, 3, nullptr},
        {"one short", 89, {}, 3, "金钱不足！"},
        {"figurines without a bookshelf", 500, {}, 13, "需先购买书架！"},
        {"figurines, the bookshelf owned, too dear", 69, {2}, 13, "金钱不足！"},
        {"bread without a fridge, too dear as well", 0, {}, 5, "需先购买冰箱！"},
        {"bread with the fridge owned", 3, {4}, 5, nullptr},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchWith(WithMoney(c.money, c.owned));
        OpenShop();
        Buy(c.id);
        if (c.refusal) {
            EXPECT_EQ(Message(), c.refusal);
            EXPECT_EQ(Money(), c.money);
            EXPECT_EQ(CardOf(c.id)->label, "购买");
            EXPECT_TRUE(Parcels().empty());
        } else {
            EXPECT_EQ(Money(), 0);
            EXPECT_EQ(CardOf(c.id)->label, "已购买");
            EXPECT_FALSE(CardOf(c.id)->interactable);
            ASSERT_EQ(Parcels().size(), 1u);
            EXPECT_EQ(Parcels()[0].id, c.id);
            EXPECT_EQ(Parcels()[0].name, Shop().FindProductByID(c.id)->productName);
            EXPECT_EQ(Cue("purchaseAudio"), 1);
            const GameData saved = Saved();  // saved at once: money taken, parcel waiting, not yet owned
            EXPECT_EQ(saved.money, 0);
            ASSERT_EQ(saved.packages.size(), 1u);
            EXPECT_EQ(saved.packages[0].packageId, c.id);
            EXPECT_FALSE(saved.productsBought[c.id]);
        }
        Quit();
    }
}

// The fridge's parcel waits: the fridge is paid for, not yet owned, so food stays locked.
TEST_F(GoodsShopTest, FoodStaysLockedUntilTheFridgesParcelIsOpened) {
    LaunchWith(WithMoney(100));
    OpenShop();
    Buy(4);
    Buy(5);
    EXPECT_EQ(Message(), "需先购买冰箱！");
    EXPECT_EQ(Money(), 40);
}

TEST_F(GoodsShopTest, TheRechargeFillsTheBatteryAtOnceWithoutAParcelAndIsSoldAgainAtNinetyPercent) {
    GameData data = WithMoney(40);
    data.currentPower = 40;
    LaunchWith(data);
    OpenShop();
    Buy(10);
    auto& battery = *Find<PowerController>();
    EXPECT_FLOAT_EQ(battery.currenPower, 100.0f);
    EXPECT_TRUE(Parcels().empty());
    EXPECT_EQ(Money(), 25);
    EXPECT_FLOAT_EQ(Saved().currentPower, 100.0f);
    EXPECT_EQ(CardOf(10)->label, "已购买");

    battery.currenPower = 91;
    Run("frames 1");
    EXPECT_EQ(CardOf(10)->label, "已购买");
    battery.currenPower = 90;
    Run("frames 1");
    EXPECT_EQ(CardOf(10)->label, "购买") << "the shown card follows its record";
    EXPECT_TRUE(CardOf(10)->interactable);
}

TEST_F(GoodsShopTest, EachCategoryListsItsProductsInOrderAndTheListFitsThem) {
    struct Case {
        int index;
        std::vector<int> ids;
        float height;
    };
    const Case cases[] = {{0, {5, 6, 7, 8, 9, 15, 16, 17}, 444},
                          {1, {2, 3, 4}, 164},
                          {2, {0, 1}, 164},
                          {3, {10, 11, 12}, 164},
                          {4, {13, 14}, 164},
                          {5, {}, 24},
                          {-1, {}, 24}};
    LaunchWith(WithMoney(0));
    OpenShop();
    EXPECT_EQ(DumpSection("shop")["category"].GetInt(), 1) << "the furniture shows first";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Shop().SwitchCategory(c.index);
        Run("frames 1");
        EXPECT_EQ(ShownIds(), c.ids);
        EXPECT_FLOAT_EQ(ListHeight(), c.height);
    }
    for (int index = 0; index < VarUduControl::kCategoryCount; ++index) {
        ShowCategory(index);  // through the buttons
        EXPECT_EQ(DumpSection("shop")["category"].GetInt(), index);
    }
}

// The player sees which category the list shows: its button alone is marked, from the first opening on.
TEST_F(GoodsShopTest, OnlyTheShownCategorysButtonIsMarked) {
    LaunchWith(WithMoney(0));
    const auto marked = [&] {
        std::vector<int> indices;
        for (int index = 0; index < VarUduControl::kCategoryCount; ++index)
            if (Object(kCategories + std::to_string(index) + "/Mark").activeInHierarchy())
                indices.push_back(index);
        return indices;
    };
    OpenShop();
    EXPECT_EQ(marked(), std::vector<int>{VarUduControl::kFirstShownCategory});
    for (int index : {4, 0, 3, 1, 2}) {
        ShowCategory(index);
        EXPECT_EQ(DumpSection("shop")["category"].GetInt(), index);
        EXPECT_EQ(marked(), std::vector<int>{index});
    }
}

// A restart rebuilds the marks from ownership; a product whose parcel still waits was paid for.
TEST_F(GoodsShopTest, AProductWhoseParcelWaitsStaysBoughtAfterARestartAndCannotBeBoughtAgain) {
    LaunchWith(WithMoney(200));
    OpenShop();
    Buy(4);
    Relaunch();
    OpenShop();
    EXPECT_EQ(CardOf(4)->label, "已购买");
    EXPECT_FALSE(CardOf(4)->interactable);

    PlayerStatus::money = 0;  // the waiting parcel is reported before the money
    for (const engine::Transform* card :
         Object(std::string(kCards) + "Product4").transform().parent()->children())
        if (auto* display = card->gameObject().GetComponent<ProductDisplay>();
            display->product->productID == 4)
            display->Purchase();
    Run("frames 1");
    EXPECT_EQ(Message(), "包裹还没领取，先去房间拆开吧！");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Parcels().size(), 1u);
}

TEST_F(GoodsShopTest, EatingWithTheShopOpenMakesItsCardBuyableAgain) {
    LaunchWith(WithMoney(0, {4, 5}));
    OpenShop();
    ShowCategory(0);
    EXPECT_EQ(CardOf(5)->label, "已购买");
    Object("House/ProductObjects/Bread").GetComponent<FoodControl>()->Consume();
    Run("frames 1");
    EXPECT_EQ(CardOf(5)->label, "购买");
    EXPECT_TRUE(CardOf(5)->interactable);
    EXPECT_FALSE(PlayerStatus::productsBought[5]);
}

// A catalogue without a record lists the rest; a card without a record stays empty.
TEST_F(GoodsShopTest, MissingRecordsGetNoCardAndACardWithoutOneStaysEmpty) {
    LaunchWith(WithMoney(0));
    OpenShop();
    auto& shop = Shop();
    std::erase_if(shop.products, [](const Product& product) { return product.productID == 6; });
    shop.SwitchCategory(0);
    EXPECT_EQ(ShownIds(), (std::vector<int>{5, 7, 8, 9, 15, 16, 17}));

    engine::GameObject& card = app_->scene().Instantiate(*shop.productItem, &shop.productParent->transform());
    card.GetComponent<ProductDisplay>()->UpdateDisplay();
    EXPECT_TRUE(HasLogLine("no product"));
    EXPECT_EQ(card.GetComponent<ProductDisplay>()->nameText->text, "");
}

}  // namespace
