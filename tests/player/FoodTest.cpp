// Food in the real game: bought food from the fridge and the outdoor food on the barrels, eaten through
// the interaction or directly; what eating restores, which cue plays, what it clears, and what of the
// outdoor food a save brings back.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "player/FoodControl.h"
#include "player/PlayerStatus.h"
#include "tests/support/GoodsFixture.h"

namespace {

class FoodTest : public GoodsFixture {
protected:
    FoodControl& Food(const std::string& path) const { return *Object(path).GetComponent<FoodControl>(); }
    // A piece drops out of the dump's outdoor entries once it is eaten, so a missing name means an
    // eaten piece. The names come in the order of the dump.
    std::vector<std::string> OutdoorShown() const {
        std::vector<std::string> names;
        const rapidjson::Document food = DumpSection("food");
        for (const auto& f : food.GetArray())
            if (f["outdoor"].GetBool()) names.emplace_back(f["object"].GetString());
        return names;
    }
    static GameData Owning(std::initializer_list<int> owned) {
        GameData data;
        for (int id : owned) data.productsBought[id] = true;
        return data;
    }
};

constexpr const char* kBarrelBread = "Barrel/3";  // the first barrel holding a piece 3

TEST_F(FoodTest, BoughtFoodFillsPastFullUntilTheNextTickAndCanBeBoughtAgain) {
    GameData data = Owning({4, 5});
    data.currentHunger = 95;
    data.currentStamina = 50;
    LaunchWith(data);
    const auto& status = *Find<PlayerStatus>();
    // Copied after the launch rather than taken as 95 and 50, since the vitals may have moved by
    // then; `status` is a reference and goes on changing.
    const float hunger = status.currentHunger, stamina = status.currrentStamina;
    Food("House/ProductObjects/Bread").Consume();
    EXPECT_FLOAT_EQ(status.currentHunger, hunger + 35);
    EXPECT_FLOAT_EQ(status.currrentStamina, stamina + 8);
    // Eating adds the full 35 without a cap, so hunger stands near 130 until the next tick cuts it
    // to 100. The wait is long enough for that tick and short enough that hunger stays above 99.9.
    Run("wait 0.25");
    EXPECT_LE(Vital("hunger"), 100.0);
    EXPECT_GT(Vital("hunger"), 99.9);
    EXPECT_FALSE(Object("House/ProductObjects/Bread").activeSelf());
    EXPECT_FALSE(PlayerStatus::productsBought[5]);
    EXPECT_TRUE(PlayerStatus::productsBought[4]);
}

TEST_F(FoodTest, DrinksPlayTheDrinkCueAndFoodTheEatingCue) {
    struct Case {
        const char* object;
        int drink, eat;
    };
    const Case cases[] = {{"Cola", 1, 0}, {"Milk", 1, 0}, {"Bread", 0, 1}, {"Watermelon", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Launched anew for each case, so that the cue counts start from zero.
        LaunchWith(Owning({4, 5, 8, 9, 17}));
        Food(std::string("House/ProductObjects/") + c.object).Consume();
        EXPECT_EQ(Cue("drinkAudio"), c.drink);
        EXPECT_EQ(Cue("eatAudio"), c.eat);
        Quit();
    }
}

// The barrel's bread is of the shop's bread kind, but the bread waiting in the fridge stays owned.
TEST_F(FoodTest, OutdoorFoodStaysEatenAfterAReloadAndLeavesTheBoughtFoodAlone) {
    LaunchWith(Owning({4, 5}));
    EXPECT_EQ(OutdoorShown(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    Eat(kBarrelBread);
    EXPECT_EQ(OutdoorShown(), (std::vector<std::string>{"0", "1", "2", "4", "5", "6"}));
    EXPECT_EQ(Cue("eatAudio"), 1);
    // Entry 3 of the saved list stands for the piece named 3; the bought bread has its own flag,
    // 5, which eating from the barrel must not clear.
    const GameData saved = Saved();  // the interaction saves
    EXPECT_EQ(saved.outdoorFoodEaten, (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_TRUE(saved.productsBought[5]);

    Relaunch();
    EXPECT_EQ(OutdoorShown(), (std::vector<std::string>{"0", "1", "2", "4", "5", "6"}));
    EXPECT_TRUE(Object("House/ProductObjects/Bread").activeSelf());
}

TEST_F(FoodTest, ASavedListOfAnotherLengthLoadsSafelyAndIsSavedWhole) {
    struct Case {
        std::vector<bool> saved;
        std::vector<std::string> shown;
        bool errorLine;
    };
    // A shorter list leaves the pieces past its end uneaten: {true, false, true} hides only 0 and
    // 2. Of nine entries the first seven apply and the surplus is logged. An empty list hides
    // nothing.
    const Case cases[] = {
        {{true, false, true}, {"1", "3", "4", "5", "6"}, false},
        {std::vector<bool>(9, true), {}, true},
        {{}, {"0", "1", "2", "3", "4", "5", "6"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.size());
        // The log outlives a launch: without this, the line from the nine-entry case would still
        // be found in the empty case, which expects none.
        engine::ClearLog();
        GameData data;
        data.outdoorFoodEaten = c.saved;
        LaunchWith(data);
        EXPECT_EQ(OutdoorShown(), c.shown);
        EXPECT_EQ(HasLogLine("OutDoorFoodControl: the save marks 9 outdoor foods, there are 7"), c.errorLine);
        // Whatever length was loaded, the save writes one entry for each of the seven pieces.
        Run("save");
        EXPECT_EQ(Saved().outdoorFoodEaten.size(), 7u);
        Quit();
    }
}

TEST_F(FoodTest, AuthoredMistakesAreReportedAtSetUp) {
    Launch(PlainSave(), [](engine::Scene& scene) {
        engine::GameObject& barrel = scene.CreateObject("Barrel");
        // Each object makes one mistake only. Pear has a valid id but, under a barrel, a name that
        // is no index; Plum stands outside the barrel, where its name does not matter, but 18 is
        // the first id past the last product.
        scene.CreateObject("Pear", &barrel.transform()).AddComponent<FoodControl>().id = 5;
        scene.CreateObject("Plum").AddComponent<FoodControl>().id = 18;
    });
    EXPECT_TRUE(HasLogLine("FoodControl: the outdoor food 'Pear' is not named by its index"));
    EXPECT_TRUE(HasLogLine("FoodControl: Plum is the product 18, outside 0 to 17"));
}

}  // namespace
