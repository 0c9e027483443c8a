// The lane battle in its window in the real game, seated at the laptop, played through the console and
// the event path: the waves, the strikes and the walk-on, the hero's levels and rebirth, the dragon's
// reward, the bases ending the run, and a recorded run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "platform/base/Log.h"
#include "tests/laptop/RecordingFixture.h"

namespace {

constexpr int kAppID = 0;
const std::string kWindow = "ScreenCanvas/LotaWindow";
const std::string kContent = kWindow + "/Content";
const std::string kStart = kContent + "/StartGamePanel/Box/StartButton";

class LaneBattleTest : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        Run("sit");
    }
    void Open() { OpenGame(kAppID, "LotaIcon"); }
    void OpenAndStart() {
        Open();
        Tap(kStart);
    }
    rapidjson::Document Battle() const {
        rapidjson::Document battle;
        battle.CopyFrom(DumpSection("games")["LotaWindow"], battle.GetAllocator());
        return battle;
    }
    // The units of one side ("allies", "enemies") on each lane.
    std::vector<int> PerLane(const char* side) const {
        std::vector<int> lanes(3, 0);
        const rapidjson::Document battle = Battle();
        for (const auto& unit : battle[side].GetArray()) ++lanes.at(unit["lane"].GetInt());
        return lanes;
    }
    double Now() const { return DumpSection("time").GetDouble(); }
    // Runs frames until `done` holds (at most `frames`); whether it did.
    bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Run("frames 1");
        }
        return done();
    }
    LotaGameControl& Control() const { return *Object(kWindow).GetComponent<LotaGameControl>(); }
    LotaUnit& Hero() const { return *Object(kContent + "/Hero").GetComponent<LotaUnit>(); }
    LotaUnit& Fighter(const std::string& path) const {
        return *Object(kContent + "/" + path).GetComponent<LotaUnit>();
    }
    rapidjson::Document HeroDump() const {
        rapidjson::Document hero;
        hero.CopyFrom(Battle()["hero"], hero.GetAllocator());
        return hero;
    }
    std::string StatusLabel(int child) const {
        return engine::ChildComponent<engine::Text>(Object(kContent + "/HeroPanel/Status"), child)->text;
    }
    // The countdown label's seconds, checked for its form ("7.5s").
    double Countdown() const {
        const std::string label = HeroDump()["rebirth"].GetString();
        EXPECT_TRUE(std::regex_match(label, std::regex("[0-9]+\\.[0-9]s"))) << label;
        return std::stod(label);
    }
    // Off the lanes, out of the life pool, clear of every fighter.
    void PutHeroInTheOpen() {
        Hero().transform().SetPosition({-0.2f, 0.9f, 0.0f});
        Run("frames 1");
    }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    int Recorded(const char* key) const { return DumpSection("recording")[key].GetInt(); }
};

TEST_F(LaneBattleTest, TheFirstWaveComesAtTheStartAndTheNextEverySevenSeconds) {
    Open();
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf()) << "the hero's joystick, shown while seated";
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf());
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{0, 0, 0}));
    Tap(kStart);
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(PerLane("enemies"), (std::vector<int>{1, 1, 1}));
    Run("wait 6.9");  // the lanes have not met yet
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{1, 1, 1}));
    Run("wait 0.1");
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(PerLane("enemies"), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Object(kContent + "/BattlePanel/ScoreText").GetComponent<engine::Text>()->text, "0");
}

// The first wave's diagonal pair meets mid-field: both stop and strike every 0.5 s until the ally falls;
// the enemy walks on 0.7 s after its last strike (a fallen unit's contact ends without an exit).
TEST_F(LaneBattleTest, TouchingUnitsStrikeEveryHalfSecondAndTheSurvivorWalksOnAfterSevenTenths) {
    OpenAndStart();
    LotaUnit& ally =
        *Object(kContent + "/AllyUnits").transform().GetChild(1)->gameObject().GetComponent<LotaUnit>();
    LotaUnit& enemy =
        *Object(kContent + "/EnemyUnits").transform().GetChild(1)->gameObject().GetComponent<LotaUnit>();
    const engine::Ref<LotaUnit> allyRef = &ally;
    ASSERT_EQ(ally.moveType, 1);
    ASSERT_EQ(enemy.moveType, 4);
    const float full = ally.currentHealth;
    const int allyDamage = ally.attackDamage;
    ASSERT_TRUE(FramesUntil([&] { return ally.currentHealth < full; }, 900)) << "they meet";
    EXPECT_FALSE(ally.isMove);
    EXPECT_FALSE(enemy.isMove);
    std::vector<double> strikes{Now()};
    float health = ally.currentHealth;
    while (allyRef) {
        ASSERT_TRUE(FramesUntil([&] { return !allyRef || ally.currentHealth < health; }, 60));
        if (!allyRef) break;
        strikes.push_back(Now());
        health = ally.currentHealth;
        if (health <= 0) Run("frames 1");  // the fallen ally goes at its next step
    }
    ASSERT_GE(strikes.size(), 4u);
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 0.5, 0.04) << i;
    EXPECT_EQ(enemy.currentHealth, enemy.maxHealth - allyDamage * static_cast<float>(strikes.size()))
        << "the ally struck as often";
    EXPECT_GT(enemy.currentHealth, 0.0f) << "the tougher enemy holds";
    EXPECT_FALSE(enemy.isMove);
    ASSERT_TRUE(FramesUntil([&] { return enemy.isMove; }, 120));
    EXPECT_NEAR(Now() - strikes.back(), 0.7, 0.04);
}

// The hero blocks an enemy on its lane, then steps away: the contact's end lets the enemy walk on at once.
TEST_F(LaneBattleTest, AUnitWalksOnAtOnceWhenItsOpponentStepsAway) {
    OpenAndStart();
    LotaUnit& enemy =
        *Object(kContent + "/EnemyUnits").transform().GetChild(0)->gameObject().GetComponent<LotaUnit>();
    Hero().transform().SetPosition(enemy.transform().position() + glm::vec3(-0.3f, 0, 0));
    ASSERT_TRUE(FramesUntil([&] { return !enemy.isMove; }, 240)) << "it walks into the hero";
    Run("frames 3");
    ASSERT_FALSE(enemy.isMove);
    Hero().transform().SetPosition({-0.2f, -0.2f, 0.0f});
    Run("frames 3");
    EXPECT_TRUE(enemy.isMove);
    EXPECT_LT(enemy.timer, enemy.attackInterval + LotaUnit::kWalkOnDelay) << "before its own walk-on";
}

// The level table through the hero's experience, as the status panel shows it: health limits, damage and
// thresholds; a level-up does not heal; at the top level experience still counts and 16 stays.
TEST_F(LaneBattleTest, TheHeroClimbsTheLevelTable) {
    OpenAndStart();
    struct Row {
        const char* shown;
        float maxHealth;
        int attack;
        int next;
    };
    const Row rows[] = {{"Lv.1", 20, 3, 4},  {"Lv.2", 25, 3, 6},  {"Lv.3", 30, 4, 8},
                        {"Lv.4", 35, 5, 10}, {"Lv.5", 40, 7, 16}, {"Lv.6", 60, 10, 16}};
    PutHeroInTheOpen();
    Hero().currentHealth = 17;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        Run("frames 2");  // the level-up, then the labels
        const rapidjson::Document hero = HeroDump();
        EXPECT_EQ(StatusLabel(1), row.shown);
        EXPECT_EQ(hero["maxHealth"].GetDouble(), row.maxHealth);
        EXPECT_EQ(StatusLabel(11), std::to_string(static_cast<int>(row.maxHealth)));
        EXPECT_EQ(StatusLabel(7), std::to_string(row.attack));
        EXPECT_EQ(StatusLabel(5), std::to_string(row.next));
        EXPECT_EQ(StatusLabel(3), "0");
        EXPECT_EQ(StatusLabel(9), "17") << "a level-up does not heal";
        Hero().currentExp = row.next;
    }
    Run("frames 2");
    EXPECT_EQ(HeroDump()["level"].GetInt(), 5);
    EXPECT_EQ(StatusLabel(3), "16") << "experience still counts at the top";
    EXPECT_EQ(StatusLabel(5), "16");
}

// The hero strikes a wolf worth 4 until it falls, with the sword's cue, and is level 2 at its next step.
TEST_F(LaneBattleTest, FellingAWolfWorthFourAtLevelOneReachesLevelTwo) {
    OpenAndStart();
    LotaUnit& wolf = Fighter("Wild/Wolf0");
    ASSERT_EQ(wolf.expProvideAmount, 4);
    Hero().transform().SetPosition(wolf.transform().position() + glm::vec3(0.15f, 0, 0));
    ASSERT_TRUE(FramesUntil([&] { return !wolf.gameObject().activeSelf(); }, 900)) << "the wolf falls";
    const float health = Hero().currentHealth;
    EXPECT_LT(health, 20.0f) << "the wolf struck back";
    Run("frames 1");
    const rapidjson::Document hero = HeroDump();
    EXPECT_EQ(hero["level"].GetInt(), 1);
    EXPECT_EQ(hero["maxHealth"].GetDouble(), 25.0);
    EXPECT_EQ(hero["attackDamage"].GetInt(), 3);
    EXPECT_EQ(hero["expNeeded"].GetInt(), 6);
    EXPECT_NEAR(hero["currentHealth"].GetDouble(), health, 1.0) << "not healed (one more strike at most)";
    EXPECT_GE(DumpSection("cues")["swordSplashAudio"].GetInt(), 1);
}

// Fallen, the hero waits at its rebirth place, grey, the label counting down from 10 with one decimal,
// and comes back with full health and green; the joystick moves it only while alive.
TEST_F(LaneBattleTest, TheFallenHeroCountsDownTenSecondsAndIsReborn) {
    OpenAndStart();
    PutHeroInTheOpen();
    const double x = HeroDump()["position"][0].GetDouble();
    Run("joystick 1 0");
    Run("wait 1");
    EXPECT_NEAR(HeroDump()["position"][0].GetDouble() - x, 0.15 * 3.3, 0.02) << "0.495 units a second";
    Hero().currentHealth = 0;
    Run("frames 1");
    rapidjson::Document hero = HeroDump();
    EXPECT_FALSE(hero["isAlive"].GetBool());
    EXPECT_EQ(hero["rebirth"].GetString(), std::string("10.0s"));
    EXPECT_NEAR(hero["position"][0].GetDouble(), LotaUnit::kRebirthPosition.x, 1e-4)
        << "held, joystick or not";
    EXPECT_NEAR(hero["colour"][0].GetDouble(), hero["colour"][2].GetDouble(), 1e-4) << "grey";
    const double fell = Now();
    Run("wait 2.5");
    EXPECT_NEAR(Countdown(), 10 - (Now() - fell), 0.051);
    EXPECT_NEAR(HeroDump()["position"][0].GetDouble(), LotaUnit::kRebirthPosition.x, 1e-4);
    Run("wait 7.45");
    EXPECT_EQ(HeroDump()["rebirth"].GetString(), std::string("0.0s"));
    Run("joystick 0 0");
    Run("wait 0.1");
    hero = HeroDump();
    EXPECT_TRUE(hero["isAlive"].GetBool());
    EXPECT_TRUE(hero["rebirth"].IsNull());
    EXPECT_EQ(hero["currentHealth"].GetDouble(), 20.0);
    EXPECT_GT(hero["colour"][1].GetDouble(), 0.8) << "green again";
    EXPECT_LT(hero["colour"][0].GetDouble(), 0.5);
}

// A fall in one run must not shorten the wait in the next: the countdown starts from 10 again.
TEST_F(LaneBattleTest, ARunEndedWhileTheHeroWaitsStartsTheNextFallFromTen) {
    for (const char* end : {"close", "defeat"}) {
        SCOPED_TRACE(end);
        OpenAndStart();
        Hero().currentHealth = 0;
        Run("wait 6");
        if (end == std::string("close")) {
            Tap(kWindow + "/TitleBar/CloseButton");
            Open();
        } else {
            Fighter("Bases/Ours").currentHealth = 0;
            Run("frames 2");
            Tap("ScreenCanvas/InfoPanel/CloseButton");
        }
        EXPECT_TRUE(HeroDump()["isAlive"].GetBool());
        Tap(kStart);
        Hero().currentHealth = 0;
        Run("wait 5");
        ASSERT_FALSE(HeroDump()["isAlive"].GetBool()) << "still waiting after 5 of its 10 seconds";
        EXPECT_EQ(HeroDump()["rebirth"].GetString(), std::string("5.0s"));
        Tap(kWindow + "/TitleBar/CloseButton");
    }
}

TEST_F(LaneBattleTest, TheFallenDragonSendsThreeAlliesAtOnceAndThreeMoreAFifthOfASecondLater) {
    OpenAndStart();
    Fighter("Wild/Dragon").currentHealth = 0;
    Run("frames 1");
    EXPECT_FALSE(Object(kContent + "/Wild/Dragon").activeSelf());
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{2, 2, 2}));
    Run("wait 0.15");
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{2, 2, 2}));
    Run("wait 0.1");
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{3, 3, 3}))
        << "the delayed call fires with the dragon away";
    EXPECT_EQ(PerLane("enemies"), (std::vector<int>{1, 1, 1}));
}

// The dragon's second three are for the run it fell in: a run ended before they come gets none, and
// neither does the next.
TEST_F(LaneBattleTest, TheDragonsLateRewardIsDroppedWhenItsRunHasEnded) {
    OpenAndStart();
    Fighter("Wild/Dragon").currentHealth = 0;
    Run("frames 1");
    Tap(kWindow + "/TitleBar/CloseButton");
    Run("wait 0.3");
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{0, 0, 0}));
    Open();
    EXPECT_TRUE(Object(kContent + "/Wild/Dragon").activeSelf()) << "back, healed, for the next run";
    EXPECT_EQ(Fighter("Wild/Dragon").currentHealth, Fighter("Wild/Dragon").maxHealth);
    Tap(kStart);
    EXPECT_EQ(PerLane("allies"), (std::vector<int>{1, 1, 1}));
}

// A fallen base ends the run with its message and score, records game 0 and puts the field back.
TEST_F(LaneBattleTest, TheFallenBaseDecidesTheRun) {
    struct Case {
        const char* base;
        const char* message;
        int best;  // the recorded score after this run
    };
    for (const Case& c : {Case{"Ours", "游戏失败！得分：80", 80}, Case{"Enemies", "游戏胜利！得分：200", 200},
                          Case{"Ours", "游戏失败！得分：80", 200}}) {
        SCOPED_TRACE(c.message);
        OpenAndStart();
        Fighter("Wild/Wolf1").currentHealth = 0;
        Fighter("Bases/Enemies").currentHealth = 30;
        Run("wait 0.5");
        Fighter(std::string("Bases/") + c.base).currentHealth = 0;
        Run("frames 2");
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Recorded("currentGameNum"), 0);
        EXPECT_EQ(Recorded("currentScore"), c.best);
        const rapidjson::Document battle = Battle();
        EXPECT_FALSE(battle["gameStarted"].GetBool());
        EXPECT_EQ(battle["score"].GetDouble(), 0.0);
        EXPECT_EQ(battle["allies"].Size() + battle["enemies"].Size(), 0u);
        for (const char* base : {"Ours", "Enemies"}) {
            EXPECT_TRUE(battle["bases"][base]["active"].GetBool()) << base;
            EXPECT_EQ(battle["bases"][base]["health"].GetDouble(), 60.0) << base;
        }
        EXPECT_TRUE(battle["wild"]["Wolf1"]["active"].GetBool());
        EXPECT_TRUE(Object(kContent + "/StartGamePanel").activeSelf());
        EXPECT_EQ(Object(kContent + "/BattlePanel/ScoreText").GetComponent<engine::Text>()->text, "0");
        Tap("ScreenCanvas/InfoPanel/CloseButton");
    }
}

// Left alone, the enemy's tougher waves take the player's base within a few minutes.
TEST_F(LaneBattleTest, ABattleLeftAloneIsLostWithinFiveMinutes) {
    OpenAndStart();
    Run("wait 300");
    EXPECT_FALSE(Control().gameStarted);
    EXPECT_EQ(Message(), "游戏失败！得分：80");
}

TEST_F(LaneBattleTest, ARecordedRunMakesAFileOfGameZero) {
    PressRecord();
    OpenAndStart();
    Fighter("Bases/Enemies").currentHealth = 0;
    Run("frames 2");
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    PressRecord();
    EXPECT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 0, 200}}));
}

// A battlefield authored without its spawn points, its bases or its templates: each miss is an error line
// at set-up, and a run makes no units rather than reading past what is there.
class LaneBattleFieldTest : public GameFixture {};

TEST_F(LaneBattleFieldTest, AnIncompleteBattlefieldIsReportedAndItsWavesAreEmpty) {
    LaunchScene([](engine::Scene& scene) {
        engine::GameObject& window = scene.CreateObject("LotaWindow");
        window.SetActive(false);
        engine::GameObject& field = scene.CreateObject("Content", &window.transform());
        for (const char* name : {"Ground", "AllyUnits", "EnemyUnits", "Hero", "Bases", "Wild"})
            scene.CreateObject(name, &field.transform());
        field.transform().GetChild(3)->gameObject().AddComponent<LotaUnit>().isHero = true;
        window.AddComponent<LotaGameControl>();
        window.SetActive(true);
    });
    for (const char* missing : {"no child 6", "no child 7", "no child 1", "no unit templates"})
        EXPECT_TRUE(std::any_of(engine::LogLines().begin(), engine::LogLines().end(),
                                [&](const engine::LogLine& line) {
                                    return line.text.rfind("LotaWindow's lane battle: ", 0) == 0 &&
                                           line.text.find(missing) != std::string::npos;
                                }))
            << missing;
    auto& control = *Object("LotaWindow").GetComponent<LotaGameControl>();
    control.StartGame();
    Run("frames 3");
    EXPECT_EQ(Object("LotaWindow/Content/AllyUnits").transform().childCount(), 0);
    EXPECT_TRUE(control.gameStarted);
}

}  // namespace
