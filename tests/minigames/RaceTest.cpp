// The car race in its window in the real game, seated at the laptop, played through the console and the
// event path: spawns, speeds and the accelerator, scoring, crashes, closing, and a recorded run.
#include <gtest/gtest.h>

#include "core/control/AudioManager.h"
#include "core/control/InputManager.h"
#include "minigames/race/RaceGameControl.h"
#include "platform/base/Random.h"
#include "platform/ui/RectTransform.h"
#include "tests/laptop/RecordingFixture.h"

namespace {

constexpr int kAppID = 9;
const std::string kWindow = "ScreenCanvas/RaceWindow";
const std::string kStart = kWindow + "/Content/StartGamePanel/Box/StartButton";

// Every car enters in the middle of the road; no second car follows.
class MiddleOfTheRoad final : public engine::RandomSource {
public:
    float Range(float min, float max) override { return (min + max) / 2; }
    int Range(int, int maxExclusive) override { return maxExclusive - 1; }
};

class RaceTest : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        InputManager::SpaceRelease();
        Run("sit");
    }
    void Open() { OpenGame(kAppID, "RaceIcon"); }
    // Opens the race, starts a run and steers the hero to the top of the road, out of the middle lane.
    void StartOutOfTheWay() {
        Open();
        Tap(kStart);
        Run("joystick 0 1");
        Run("wait 0.4");
        Run("joystick 0 0");
    }
    rapidjson::Document Race() const {
        rapidjson::Document race;
        race.CopyFrom(DumpSection("games")["RaceWindow"], race.GetAllocator());
        return race;
    }
    size_t Enemies() const { return Race()["enemies"].Size(); }
    float FirstEnemyX() const {
        const rapidjson::Document race = Race();
        if (race["enemies"].Empty()) {
            ADD_FAILURE() << "no enemy car";
            return 0.0f;
        }
        return race["enemies"][0]["position"][0].GetFloat();
    }
    RaceGameControl& Control() const { return *Object(kWindow).GetComponent<RaceGameControl>(); }
    // An enemy car made now right on the hero.
    void EnemyOnTheHero() {
        Control().InstantiateEnemy();
        engine::Transform& car = *Control().enemySpawnPos->transform().children().back();
        car.SetPosition(Object(kWindow + "/Content/HeroCar").transform().position());
    }
    bool EngineSound() const { return Find<AudioManager>()->carVroomAudio->isPlaying(); }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
    int Cue(const char* name) const { return DumpSection("cues")[name].GetInt(); }
    // Holds (or lets go of) the HUD's interact button with a finger, through the event path.
    void InteractButton(bool hold) {
        const engine::Rect rect =
            Object("HUDCanvas/InteractButton").GetComponent<engine::RectTransform>()->PixelRect();
        Run(std::string("touch ") + (hold ? "began" : "ended") + " 3 " + std::to_string(rect.center().x) +
            " " + std::to_string(rect.center().y));
        Run("frames 2");
    }

    MiddleOfTheRoad middle_;
    engine::Random::ScopedSource random_{middle_};
};

// Cars enter anywhere within 1.03 of the road's middle and the hero may drive to its edge: the score stays
// off the whole road, kerbs included.
TEST_F(RaceTest, TheScoreCoversNoPartOfTheRoad) {
    Open();
    const auto rectOf = [&](const std::string& path) {
        return Object(path).GetComponent<engine::RectTransform>()->CanvasRect();
    };
    const engine::Rect score = rectOf(kWindow + "/TitleBar/ScoreBox");
    const engine::Rect field = rectOf(kWindow + "/Content");
    EXPECT_GE(score.min.y, field.max.y) << "above the field";
    for (const engine::Transform* part :
         Object(kWindow + "/Content/Road/RoadPiece0").transform().children()) {
        if (part->gameObject().name != "Asphalt" && !part->gameObject().name.starts_with("Kerb")) continue;
        const engine::Rect road = part->gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_FALSE(score.Overlaps(road)) << part->gameObject().name;
    }
}

TEST_F(RaceTest, SpawnsEveryTwoSecondsAtScoreZeroAndCarsDriveAtThreeAndAHalf) {
    StartOutOfTheWay();
    EXPECT_EQ(Enemies(), 1u) << "the first run's first car comes at once";
    EXPECT_FLOAT_EQ(Race()["generateInterval"].GetFloat(), 2.0f);
    const float x = FirstEnemyX();
    Run("wait 1");
    EXPECT_NEAR(x - FirstEnemyX(), 3.5f, 0.07f);
    Run("wait 0.5");
    EXPECT_EQ(Enemies(), 1u);
    Run("wait 0.2");
    EXPECT_EQ(Enemies(), 2u);
    EXPECT_FLOAT_EQ(Race()["hero"][1].GetFloat(), RaceGameControl::kSpawnHalfSpread) << "held on the road";
}

// The accelerator, held through the interact button and through the space key: 0.3 s off the interval,
// 1.5 faster cars; the hero's interact button hidden while held lets go of it.
TEST_F(RaceTest, TheAcceleratorShortensTheIntervalAndSpeedsTheCars) {
    for (const char* way : {"button", "space"}) {
        SCOPED_TRACE(way);
        StartOutOfTheWay();
        ASSERT_TRUE(Object("HUDCanvas/InteractButton").activeSelf()) << "the race shows it while seated";
        if (way == std::string("button"))
            InteractButton(true);
        else
            Run("key down space"), Run("frames 2");
        EXPECT_TRUE(Race()["isAccelerating"].GetBool());
        EXPECT_FLOAT_EQ(Race()["generateInterval"].GetFloat(), 1.7f);
        const float x = FirstEnemyX();
        Run("wait 0.5");
        EXPECT_NEAR(x - FirstEnemyX(), 2.5f, 0.1f);
        if (way == std::string("button")) {
            Tap(kWindow + "/TitleBar/MinimizeButton");  // hides the held button
            EXPECT_FALSE(InputManager::spaceIsPressed);
            InteractButton(false);
        } else {
            Run("key up space");
            Tap(kWindow + "/TitleBar/MinimizeButton");
        }
        Open();
        Run("frames 2");
        EXPECT_FALSE(Race()["isAccelerating"].GetBool());
        Quit();  // the next way in a fresh game
        SetUp();
    }
}

TEST_F(RaceTest, APassedCarScoresTwoAndACrashRecordsTheRunAndReadsZeroAgain) {
    StartOutOfTheWay();
    Run("wait 2.1");  // the first car has driven 7.8 from the spawn point
    EXPECT_EQ(Race()["score"].GetDouble(), 2.0);
    EXPECT_EQ(Object(kWindow + "/TitleBar/ScoreBox/ScoreText").GetComponent<engine::Text>()->text, "2");
    const float timer = Race()["timer"].GetFloat();
    EnemyOnTheHero();
    Run("frames 3");
    EXPECT_EQ(Message(), "游戏结束！得分：2");
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), 3);
    EXPECT_EQ(DumpSection("recording")["currentScore"].GetInt(), 2);
    EXPECT_EQ(Cue("carCrashAudio"), 1);
    EXPECT_FALSE(EngineSound());
    EXPECT_EQ(Object(kWindow + "/TitleBar/ScoreBox/ScoreText").GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_FALSE(Race()["gameStarted"].GetBool());
    // The timer carries over into the next run: the first car of it comes when it reaches 2 s.
    EXPECT_NEAR(Race()["timer"].GetFloat(), timer, 0.05f);
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    Tap(kStart);
    EXPECT_EQ(Enemies(), 0u);
    Run("wait " + std::to_string(2.0f - timer - 0.1f));
    EXPECT_EQ(Enemies(), 0u);
    Run("wait 0.2");
    EXPECT_EQ(Enemies(), 1u);
}

TEST_F(RaceTest, TwoCarsTouchingInOneStepEndTheRunOnce) {
    StartOutOfTheWay();
    Control().score = 6;
    EnemyOnTheHero();
    EnemyOnTheHero();
    Run("frames 3");
    EXPECT_EQ(Message(), "游戏结束！得分：6");
    EXPECT_EQ(Cue("carCrashAudio"), 1);
    EXPECT_EQ(Cue("popInfoAudio"), 1);
    EXPECT_EQ(DumpSection("recording")["currentScore"].GetInt(), 6);
}

TEST_F(RaceTest, ATouchOutsideARunRecordsGameThreeWithZero) {
    Open();
    EnemyOnTheHero();
    Run("frames 3");
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), 3);
    EXPECT_EQ(DumpSection("recording")["currentScore"].GetInt(), 0);
    EXPECT_EQ(Cue("carCrashAudio"), 1);
    EXPECT_EQ(Message(), "游戏结束！得分：0");
}

// Closing during a run stops the engine and records nothing; a minimised run's engine goes on when shown.
TEST_F(RaceTest, TheEngineSoundFollowsTheRunningWindow) {
    StartOutOfTheWay();
    EXPECT_TRUE(EngineSound());
    Tap(kWindow + "/TitleBar/MinimizeButton");
    EXPECT_FALSE(EngineSound());
    Open();
    EXPECT_TRUE(EngineSound());
    Tap(kWindow + "/TitleBar/CloseButton");
    EXPECT_FALSE(EngineSound());
    EXPECT_FALSE(Race()["gameStarted"].GetBool());
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), -1);
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf());
}

// Sitting down hides the room's controls; with the race still shown, they come back for it.
TEST_F(RaceTest, StandingUpAndSittingDownAgainGivesTheRaceItsControlsBack) {
    StartOutOfTheWay();
    Run("stand");
    Run("frames 2");
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf()) << "the room's own, for walking";
    Run("sit");
    Run("frames 2");
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf());
    EXPECT_TRUE(Object("HUDCanvas/InteractButton").activeSelf());
    EXPECT_TRUE(Race()["gameStarted"].GetBool());
}

TEST_F(RaceTest, ARecordedRunMakesAFileOfGameThree) {
    PressRecord();
    StartOutOfTheWay();
    Run("wait 2.1");
    EnemyOnTheHero();
    Run("frames 3");
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    PressRecord();
    EXPECT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 3, 2}}));
}

}  // namespace
