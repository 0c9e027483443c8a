// The record switch through the taskbar's button: its label, indicator and message, the game files it
// makes from what the games reported, and the files and their ID counter in the save file on disk.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "laptop/RecordControl.h"
#include "tests/laptop/RecordingFixture.h"

void PrintTo(const GameFile& f, std::ostream* os) {
    *os << "{" << f.fileID << ", " << f.gameNum << ", " << f.gameScore << "}";
}

namespace {

using Files = std::vector<GameFile>;

TEST_F(RecordingFixture, OnAndOffAtOnceMakesFileZeroWithNoGameAndSaves) {
    const std::string button = kRecordButton;
    EXPECT_EQ(Object(button + "/Text").GetComponent<engine::Text>()->text, "开始录制");
    EXPECT_FALSE(Object(button + "/RecordingStatus").activeSelf());

    PressRecord();
    EXPECT_TRUE(DumpSection("recording")["on"].GetBool());
    EXPECT_EQ(Object(button + "/Text").GetComponent<engine::Text>()->text, "停止录制");
    EXPECT_TRUE(Object(button + "/RecordingStatus").activeInHierarchy());
    EXPECT_EQ(Object(button + "/RecordingStatus/Text").GetComponent<engine::Text>()->text, "● 录制中");
    EXPECT_TRUE(SavedFiles().empty()) << "starting a recording saves nothing";

    PressRecord();
    EXPECT_EQ(SavedFiles(), (Files{{0, -1, 0}})) << "saved at once, before any quit";
    EXPECT_EQ(SavedCounter(), 1);
    const rapidjson::Document recording = DumpSection("recording");
    EXPECT_FALSE(recording["on"].GetBool());
    EXPECT_EQ(recording["currentScore"].GetInt(), 0);
    EXPECT_EQ(recording["currentGameNum"].GetInt(), -1);
    EXPECT_EQ(Object(button + "/Text").GetComponent<engine::Text>()->text, "开始录制");
    EXPECT_FALSE(Object(button + "/RecordingStatus").activeSelf());
    const rapidjson::Document panels = DumpSection("panels");
    EXPECT_TRUE(panels["infoPanel"]["active"].GetBool());
    EXPECT_STREQ(panels["infoPanel"]["text"].GetString(), RecordControl::kRecordedText);
}

// A file carries the last game number and the best score reported since the previous switch-off,
// plays before the switch-on included.
TEST_F(RecordingFixture, AFileCarriesTheLastGameAndTheBestScoreSinceTheLastFile) {
    struct Play {
        int gameNum, score;
        bool whileRecording;
    };
    struct Case {
        const char* name;
        std::vector<Play> plays;
        int gameNum, score;
    };
    const std::vector<Case> cases{
        {"the race for 50 before recording, then for 30", {{3, 50, false}, {3, 30, true}}, 3, 50},
        {"the shooter for 120, then the lane battle for 80", {{2, 120, true}, {0, 80, true}}, 0, 120},
        {"a lower score after a higher one of another game",
         {{4, 0, true}, {1, 7, true}, {4, 0, true}},
         4,
         7},
        {"nothing played", {}, -1, 0},
    };
    Files expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Play& play : c.plays)
            if (!play.whileRecording) ReportPlay(play.gameNum, play.score);
        PressRecord();
        for (const Play& play : c.plays)
            if (play.whileRecording) ReportPlay(play.gameNum, play.score);
        PressRecord();
        expected.push_back({static_cast<int>(expected.size()), c.gameNum, c.score});
        EXPECT_EQ(SavedFiles(), expected);
    }
}

TEST_F(RecordingFixture, RemovedFilesLeaveTheirIdsUnused) {
    for (int i = 0; i < 3; ++i) {
        PressRecord();
        PressRecord();
    }
    GameFileManager& files = *Find<GameFileManager>();
    files.RemoveGameFileByID(1);
    files.RemoveGameFileByID(7);  // unknown: nothing
    EXPECT_FALSE(files.FindGameFileByID(1).has_value());
    PressRecord();
    PressRecord();
    EXPECT_EQ(Ids(SavedFiles()), (std::vector<int>{0, 2, 3}));
    ASSERT_TRUE(files.FindGameFileByID(3).has_value());
    EXPECT_EQ(files.FindGameFileByID(3)->gameNum, -1);
}

TEST_F(RecordingFixture, FilesAndTheCounterSurviveAReloadButARunningRecordingDoesNot) {
    ReportPlay(3, 50);
    PressRecord();
    PressRecord();
    ReportPlay(2, 20);
    PressRecord();
    Find<GameFileManager>()->RemoveGameFileByID(0);
    Quit();  // saves, with a recording on and a result reported

    Launch();
    EXPECT_FALSE(DumpSection("recording")["on"].GetBool()) << "recording is off at every start";
    EXPECT_EQ(DumpSection("recording")["currentGameNum"].GetInt(), -1) << "the running result is not saved";
    EXPECT_EQ(Object(std::string(kRecordButton) + "/Text").GetComponent<engine::Text>()->text, "开始录制");
    PressRecord();
    PressRecord();
    EXPECT_EQ(SavedFiles(), (Files{{1, -1, 0}})) << "the file of the unfinished recording is never made";
    EXPECT_EQ(SavedCounter(), 2);
}

// A save whose counter lags behind its files (damaged, or written by a faulty version) must not hand
// out an ID twice: the next file gets one above the highest stored.
TEST_F(RecordingFixture, ACounterBelowAStoredIdIsRaisedAboveIt) {
    GameData damaged;
    damaged.gameFiles = {{4, 3, 10}, {0, 1, 5}};
    damaged.gameFileID = 1;
    Quit();
    WriteSave(GameDataToJson(damaged));
    Launch();
    EXPECT_TRUE(HasLogLine("GameFileManager: the saved gameFileID 1 is not above every stored file"));
    PressRecord();
    PressRecord();
    EXPECT_EQ(Ids(SavedFiles()), (std::vector<int>{4, 0, 5}));
    EXPECT_EQ(SavedCounter(), 6);
}

// An edited save may hold the largest int as an ID: the counter stays there rather than overflowing, and
// the new file shares that ID.
TEST_F(RecordingFixture, ACounterAtTheLargestIntStaysThere) {
    GameData edited;
    edited.gameFiles = {{INT_MAX, 3, 10}};
    edited.gameFileID = 7;
    Quit();
    WriteSave(GameDataToJson(edited));
    Launch();
    PressRecord();
    PressRecord();
    EXPECT_EQ(Ids(SavedFiles()), (std::vector<int>{INT_MAX, INT_MAX}));
    EXPECT_EQ(SavedCounter(), INT_MAX);
    EXPECT_TRUE(HasLogLine("GameFileManager: the gameFileID is at the largest int"));
}

}  // namespace
