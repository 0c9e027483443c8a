// The score-only game in its window in the real game, played through the event path: a recorded run, the
// frame's game over, reset and close, and the window alone without the managers.
#include <gtest/gtest.h>

#include "minigames/finallantacy/FinalLantacyGameControl.h"
#include "scene/AppScene.h"
#include "tests/laptop/RecordingFixture.h"

namespace {

constexpr int kAppID = 8;
const std::string kWindow = "ScreenCanvas/FinalLantacyWindow";

class FinalLantacyTest : public RecordingFixture {
protected:
    // The game's icon on the desktop, as the store gives a bought game one, tapped.
    void Open() { OpenGame(kAppID, "LantacyIcon"); }
    rapidjson::Document Game() const {
        rapidjson::Document game;
        game.CopyFrom(DumpSection("games")["FinalLantacyWindow"], game.GetAllocator());
        return game;
    }
    bool StartPanelShown() const { return Object(kWindow + "/Content/StartGamePanel").activeInHierarchy(); }
};

TEST_F(FinalLantacyTest, ARecordedRunMakesAFileOfGameFour) {
    PressRecord();
    Open();
    EXPECT_TRUE(Game()["active"].GetBool());
    EXPECT_TRUE(StartPanelShown());
    Tap(kWindow + "/Content/GameOverButton");  // covered by the start panel: no click
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), -1);

    Tap(kWindow + "/Content/StartGamePanel/Box/StartButton");
    EXPECT_TRUE(Game()["gameStarted"].GetBool());
    EXPECT_FALSE(StartPanelShown());
    Tap(kWindow + "/Content/GameOverButton");
    EXPECT_FALSE(Game()["gameStarted"].GetBool());
    EXPECT_TRUE(StartPanelShown()) << "back to idle";
    const rapidjson::Document panels = DumpSection("panels");
    EXPECT_TRUE(panels["infoPanel"]["active"].GetBool());
    EXPECT_STREQ(panels["infoPanel"]["text"].GetString(), "游戏结束！得分：0");
    EXPECT_EQ(DumpSection("cues")["popInfoAudio"].GetInt(), 1);
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), 4);

    Tap("ScreenCanvas/InfoPanel/CloseButton");
    PressRecord();
    EXPECT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 4, 0}}));
}

TEST_F(FinalLantacyTest, AGameOverKeepsAHigherBestScoreAndTakesItsNumber) {
    ReportPlay(3, 50);  // a race earlier, recording off
    Open();
    Tap(kWindow + "/Content/StartGamePanel/Box/StartButton");
    Tap(kWindow + "/Content/GameOverButton");
    const rapidjson::Document recording = DumpSection("recording");
    EXPECT_EQ(recording["currentGameNum"].GetInt(), 4);
    EXPECT_EQ(recording["currentScore"].GetInt(), 50);
}

// Closing during a run records nothing and resets; minimising freezes the run, which goes on when shown.
TEST_F(FinalLantacyTest, ClosingResetsWithoutRecordingAndMinimisingFreezes) {
    Open();
    Tap(kWindow + "/Content/StartGamePanel/Box/StartButton");
    Tap(kWindow + "/TitleBar/MinimizeButton");
    EXPECT_FALSE(Game()["active"].GetBool());
    EXPECT_TRUE(Game()["gameStarted"].GetBool());
    Open();
    EXPECT_TRUE(Game()["gameStarted"].GetBool());
    EXPECT_FALSE(StartPanelShown());

    Tap(kWindow + "/TitleBar/CloseButton");
    EXPECT_EQ(Windows(), std::vector<std::string>{});
    EXPECT_EQ(Taskbar(), std::vector<int>{});
    EXPECT_FALSE(Game()["gameStarted"].GetBool());
    EXPECT_EQ(Game()["score"].GetDouble(), 0.0);
    const rapidjson::Document recording = DumpSection("recording");
    EXPECT_EQ(recording["currentGameNum"].GetInt(), -1);
    EXPECT_EQ(recording["currentScore"].GetInt(), 0);
    EXPECT_FALSE(DumpSection("panels")["infoPanel"]["active"].GetBool());
    Open();
    EXPECT_TRUE(StartPanelShown());
}

TEST(FinalLantacyScore, WholeScoresAndTheirMessage) {
    struct Case {
        float score;
        int whole;
        const char* message;
    };
    const Case cases[] = {
        {0.0f, 0, "游戏结束！得分：0"},
        {14.0f, 14, "游戏结束！得分：14"},
        {-2.7f, -2, "游戏结束！得分：-2"},
        {1e12f, 2147483647, "游戏结束！得分：2147483647"},
        {std::numeric_limits<float>::quiet_NaN(), 0, "游戏结束！得分：0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniGameFrame::WholeScore(c.score), c.whole) << c.score;
        EXPECT_EQ(MiniGameFrame::ScoreMessage(MiniGameFrame::kGameOverText, c.score), c.message) << c.score;
    }
}

// Alone (`upnest --app FinalLantacy`) there is no recording and no message panel: a run still starts and
// ends, each missing part named in the log.
class FinalLantacyAloneTest : public GameFixture {};

TEST_F(FinalLantacyAloneTest, RunsWithoutTheManagersAndNamesThem) {
    LaunchScene([](engine::Scene& scene) { BuildAppScene(scene, *desktop::FindApp("FinalLantacy")); });
    EXPECT_TRUE(Object("Games/FinalLantacyGame").activeSelf());
    Run("tap " + kWindow + "/Content/StartGamePanel/Box/StartButton");
    EXPECT_TRUE(Find<FinalLantacyGameControl>()->gameStarted);
    Run("tap " + kWindow + "/Content/GameOverButton");
    EXPECT_FALSE(Find<FinalLantacyGameControl>()->gameStarted);
    EXPECT_TRUE(Object(kWindow + "/Content/StartGamePanel").activeSelf());
    EXPECT_TRUE(HasLogLine("FinalLantacyWindow: no GameFileManager, the run of game 4 is not recorded"));
    EXPECT_TRUE(HasLogLine("FinalLantacyWindow: no InfoPanelManager"));
    EXPECT_TRUE(DumpSection("recording").IsNull());
}

}  // namespace
