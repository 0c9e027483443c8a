// The first half of a video's road in the real game, on a fresh save: the player buys the car race, switches
// recording on, plays a run with real input, switches recording off, edits the recording in Lr and gets a raw
// video. What the save file on disk holds is checked at each step.
#include <gtest/gtest.h>

#include <regex>

#include "platform/base/Random.h"
#include "tests/e2e/ScenarioFixture.h"

namespace {

constexpr const char* kRecordButton = "ScreenCanvas/Desktop/Taskbar/RecordButton";
constexpr const char* kFileItem = "ScreenCanvas/LrWindow/Content/ChooseFilePanel/Box/List/Content/FileIcon";

class VideoRoadScenarioTest : public ScenarioFixture {
protected:
    // Runs whole seconds until `done` holds, for at most `seconds`.
    template <class Done>
    bool WaitUntil(Done done, int seconds) {
        for (int i = 0; i < seconds && !done(); ++i) Run("wait 1");
        return done();
    }
    bool RaceRunning() const { return DumpSection("games")["RaceWindow"]["gameStarted"].GetBool(); }

    engine::SeededRandom seeded_{7};
    engine::Random::ScopedSource random_{seeded_};
};

TEST_F(VideoRoadScenarioTest, ARecordedRaceIsEditedIntoARawVideo) {
    Launch();
    Run("wait 0.3");
    Run("sit");
    Tap("ScreenCanvas/Desktop/Icons/RirazIcon");
    Tap("ScreenCanvas/RirazWindow/Content/Shelf/Cards/RaceCard/BuyButton");
    ASSERT_EQ(Saved().gamesBought.at(3), true) << "the purchase is saved at once";

    Tap(kRecordButton);
    Tap("ScreenCanvas/RirazWindow/MyGames/List/MyGameEntry9");
    Tap("ScreenCanvas/RaceWindow/Content/StartGamePanel/Box/StartButton");
    ASSERT_TRUE(RaceRunning());
    Run("key down space");  // the accelerator, held through the run
    Run("joystick 0 0.6");
    ASSERT_TRUE(WaitUntil([&] { return !RaceRunning(); }, 120)) << "a run ends when a car is hit";
    Run("key up space");
    Run("joystick 0 0");
    std::smatch score;
    const std::string over = Message();
    ASSERT_TRUE(std::regex_search(over, score, std::regex("游戏结束！得分：([0-9]+)"))) << over;
    Tap("ScreenCanvas/InfoPanel/CloseButton");

    Tap("ScreenCanvas/RaceWindow/TitleBar/CloseButton");
    Tap("ScreenCanvas/RirazWindow/TitleBar/CloseButton");
    Tap(kRecordButton);
    const GameData recorded = Saved();
    ASSERT_EQ(recorded.gameFiles.size(), 1u);
    EXPECT_EQ(recorded.gameFiles[0].gameNum, 3);
    EXPECT_EQ(recorded.gameFiles[0].gameScore, std::stoi(score[1]));
    Tap("ScreenCanvas/InfoPanel/CloseButton");

    Tap("ScreenCanvas/Desktop/Icons/LrIcon");
    Tap("ScreenCanvas/LrWindow/Content/ChooseFileButton");
    Tap(kFileItem);
    ASSERT_EQ(std::string(DumpSection("editor")["state"].GetString()), "editing");
    Run("joystick -1 0");  // hurry every source to the end
    ASSERT_TRUE(WaitUntil([&] { return std::string(DumpSection("editor")["state"].GetString()) == "idle"; }, 180));
    Run("joystick 0 0");
    EXPECT_EQ(std::string(DumpSection("editor")["infoPanel"]["text"].GetString()),
              "剪辑完毕！快去Zodadivo弹幕网发布视频吧！");

    const GameData edited = Saved();
    EXPECT_TRUE(edited.gameFiles.empty()) << "the edited recording is gone";
    ASSERT_EQ(edited.rawVideos.size(), 1u);
    EXPECT_EQ(edited.rawVideos[0].gameNum, 3);
    EXPECT_EQ(edited.rawVideos[0].gameScore, std::stoi(score[1]));
    const std::string percentage = DumpSection("editor")["percentage"].GetString();
    EXPECT_EQ(std::to_string(static_cast<int>(edited.rawVideos[0].editScore)) + "%", percentage);

    Quit();
    Launch();
    EXPECT_EQ(Saved().rawVideos.size(), 1u) << "still there after a restart";
}

}  // namespace
