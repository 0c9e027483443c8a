// The shooter in its window in the real game, seated at the laptop, played through the console and the
// event path: lives, the figures' own firing, shots at figures, a full pool, the spawn interval as the
// score grows, closing, a recorded run, a pool without figures.
#include <gtest/gtest.h>

#include <deque>

#include "minigames/shooter/CLGOGameControl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/minigames/GameWindowFixture.h"

namespace {

// Pop-ups choose the figures given, in turn; once they run out, figure 0.
class ChosenFigures final : public engine::RandomSource {
public:
    std::deque<int> next;
    float Range(float min, float max) override { return (min + max) / 2; }
    int Range(int, int) override {
        if (next.empty()) return 0;
        const int figure = next.front();
        next.pop_front();
        return figure;
    }
};

class ShooterTest : public GameWindowFixture {
protected:
    ShooterTest() : GameWindowFixture(7, "CLGO") {}

    CLGOGameControl& Control() const { return *Object(Window()).GetComponent<CLGOGameControl>(); }
    std::string Figure(int index) const { return Content() + "/Enemies/Enemy" + std::to_string(index); }
    std::vector<int> Up() const {
        std::vector<int> up;
        const rapidjson::Document game = Game();
        for (const auto& figure : game["figuresUp"].GetArray()) up.push_back(figure.GetInt());
        return up;
    }
    int Lives() const { return Game()["lifeCount"].GetInt(); }
    bool Flash(int index) const { return Object(Figure(index) + "/ShotFlash").activeSelf(); }

    ChosenFigures chosen_;
    engine::Random::ScopedSource random_{chosen_};
};

// The first pop-up comes 1.5 s into the run, the figure's first shot 1.5 s later and every 1.5 s after;
// the fifth shot ends the run: recorded as game 2, the lives back to five, every figure down.
TEST_F(ShooterTest, AFigureFiresEveryOneAndAHalfSecondsAndTheFifthShotEndsTheRun) {
    Open();
    EXPECT_FALSE(Object("HUDCanvas/Joystick").activeSelf());
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf()) << "played by touch alone";
    Start();
    EXPECT_STREQ(Game()["lifeText"].GetString(), ":5");
    EXPECT_EQ(Lives(), 5);
    Run("wait 1.4");
    EXPECT_TRUE(Up().empty());
    Run("wait 0.2");
    EXPECT_EQ(Up(), std::vector<int>{0});
    Run("wait 1.4");
    EXPECT_EQ(Lives(), 5);
    Run("wait 0.15");
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(Flash(0)) << "the shot's flash";
    EXPECT_EQ(Cue("playerShotAudio"), 1);
    EXPECT_TRUE(Object(Content() + "/PlayerHitFlash").activeSelf()) << "the red of a shot taken";
    Run("wait 0.5");
    EXPECT_FALSE(Flash(0));
    EXPECT_STREQ(Game()["lifeText"].GetString(), ":4");
    Run("wait 4");  // three more shots, each 1.5 s on
    EXPECT_EQ(Lives(), 1);
    EXPECT_TRUE(Game()["gameStarted"].GetBool());
    Run("wait 1.5");
    EXPECT_FALSE(Game()["gameStarted"].GetBool());
    EXPECT_EQ(Message(), "游戏结束！得分：0");
    EXPECT_EQ(GameNum(), 2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Up().empty());
    EXPECT_EQ(Cue("playerShotAudio"), 5);
}

// Two figures up fire each 1.5 s after its own pop-up; when their shots fall in one frame, that frame
// costs two lives. A shot at a figure whose flash shows takes it down with the flash; the life is gone.
TEST_F(ShooterTest, FiguresFireIndependentlyAndAHitStopsAShotInProgress) {
    chosen_.next = {0, 1, 2};
    Open();
    Start();
    Run("wait 3.05");  // figure 0 up at 1.5 s and fired at 3.0 s, figure 1 up at 3.0 s
    EXPECT_EQ(Up(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Lives(), 4);
    Run("wait 1.4");
    EXPECT_EQ(Lives(), 4);
    Run("wait 0.1");  // both fire at 4.5 s
    EXPECT_EQ(Lives(), 2);
    ASSERT_TRUE(Flash(1));
    Tap(Figure(1));
    EXPECT_EQ(Up(), (std::vector<int>{0, 2})) << "figure 2 came up at 4.5 s";
    EXPECT_EQ(Lives(), 2) << "the shot already taken still counts";
    EXPECT_EQ(Game()["score"].GetDouble(), 2.0);
    EXPECT_EQ(Game()["gunState"].GetInt(), 1) << "the gun fires";
    EXPECT_EQ(Cue("shootAudio"), 1);
    EXPECT_TRUE(Object(Content() + "/HitMarks/HitMark1").activeSelf());
    Run("wait 0.2");
    EXPECT_EQ(Game()["gunState"].GetInt(), 0);
    Run("wait 0.2");
    EXPECT_FALSE(Object(Content() + "/HitMarks/HitMark1").activeSelf()) << "the mark fades and goes";
    Object(Figure(1)).SetActive(true);  // up again: its flash starts hidden
    EXPECT_FALSE(Flash(1));
}

// The interval is worked out from the score at the end of each frame step: 1.5 s at 0, 1.06 s at 60,
// 0.4 s at 150, and 0 or less from 206 on, where a figure pops up at every step until all are up; a full
// pool stays as it is.
TEST_F(ShooterTest, TheIntervalFallsWithTheScoreToAPopUpEveryFrameUntilThePoolIsFull) {
    Open();
    Start();
    const struct {
        float score;
        float interval;
    } cases[] = {{0, 1.5f}, {60, 1.06f}, {150, 0.4f}, {204, 0.004f}, {206, -0.0107f}};
    for (const auto& c : cases) {
        Control().score = c.score;
        Run("frames 1");
        EXPECT_NEAR(Game()["enemySpawnInterval"].GetDouble(), c.interval, 1e-4) << c.score;
    }
    EXPECT_EQ(Up(), std::vector<int>{0}) << "popped up at the steps from 204 on";
    chosen_.next = {3, 1, 4, 5, 2};
    for (size_t up = 2; up <= 6; ++up) {
        Run("frames 1");
        EXPECT_EQ(Up().size(), up) << "one pop-up a frame";
    }
    Run("frames 5");
    EXPECT_EQ(Up().size(), 6u) << "a full pool changes nothing";
    EXPECT_EQ(Lives(), 5);
}

// Closing the window during a run records nothing and brings back the lives, the gun and the figures;
// reopened, the start panel shows.
TEST_F(ShooterTest, ClosingDuringARunRecordsNothingAndResets) {
    Open();
    Start();
    Run("wait 3.1");
    ASSERT_EQ(Lives(), 4);
    Tap(Figure(0));
    Tap(Window() + "/TitleBar/CloseButton");
    EXPECT_EQ(GameNum(), -1);
    Open();
    EXPECT_TRUE(Object(Content() + "/StartGamePanel").activeSelf());
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Game()["score"].GetDouble(), 0.0);
    EXPECT_EQ(Game()["gunState"].GetInt(), 0);
    EXPECT_TRUE(Up().empty());
}

TEST_F(ShooterTest, ARecordedRunMakesAFileOfGameTwo) {
    PressRecord();
    Open();
    Start();
    for (int kill = 0; kill < 3; ++kill) {
        Run("wait 1.5");
        Tap(Figure(0));
    }
    Run("wait 10");  // five shots from the next figure
    EXPECT_EQ(Message(), "游戏结束！得分：6");
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    PressRecord();
    EXPECT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 2, 6}}));
}

// A gallery authored without figures says so once and plays on without any.
TEST(ShooterPoolTest, NoFigureIsAnErrorLineNotACrash) {
    engine::ClearLog();
    engine::Scene scene;
    engine::GameObject& window = scene.CreateObject("CLGOWindow");
    auto& control = window.AddComponent<CLGOGameControl>();
    control.enemyParent = &scene.CreateObject("Enemies", &window.transform());
    scene.Start();
    control.StartGame();
    for (int i = 0; i < 120; ++i) scene.Step(1.0 / 60);
    EXPECT_TRUE(control.FiguresUp().empty());
    EXPECT_TRUE(control.gameStarted);
    int lines = 0;
    for (const engine::LogLine& line : engine::LogLines())
        lines += line.text == "CLGOWindow: the shooter has no enemy figure, none will pop up";
    EXPECT_EQ(lines, 1);
}

}  // namespace
