// A recorded game file edited in Lr through the event path into a raw video, with the save file on disk
// read back at each step: sixteen sources four per type at rising speeds, the result from the sources
// that scored, the file removed before the one save, and the edit's touch controls.
#include <gtest/gtest.h>

#include <map>

#include "editor/EditGameControl.h"
#include "tests/editor/EditorFixture.h"

namespace {

std::vector<RawVideo> SavedRawVideos(const std::string& save) {
    const std::optional<GameData> saved = GameDataFromJson(save);
    return saved ? saved->rawVideos : std::vector<RawVideo>{};
}

class EditScenarioTest : public EditorFixture {};

TEST_F(EditScenarioTest, ARecordedRunEditedIntoItsLanesMakesASavedRawVideoOfOneHundred) {
    PressRecord();
    ReportPlay(3, 150);  // a race played while recording
    PressRecord();
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    ASSERT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 3, 150}}));

    OpenLr();
    ChooseFirstFile();
    rapidjson::Document editor = Editor();
    EXPECT_STREQ(editor["state"].GetString(), "editing");
    EXPECT_EQ(editor["currentFileID"].GetInt(), 0);
    EXPECT_STREQ(editor["percentage"].GetString(), "0%");
    EXPECT_FALSE(Object(std::string(kContent) + "ChooseFileButton").activeSelf());
    EXPECT_FALSE(Object(std::string(kContent) + "ChooseFilePanel").activeSelf());
    EXPECT_STREQ(Object(std::string(kContent) + "FileChosenIcon/ChosenFileText")
                     .GetComponent<engine::Text>()
                     ->text.c_str(),
                 "录像文件0");
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf()) << "the edit steers with the joystick";
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf());

    ASSERT_TRUE(PlayEdit([](int type) { return type; }));
    editor = Editor();
    EXPECT_STREQ(editor["percentage"].GetString(), "100%");
    EXPECT_TRUE(editor["infoPanel"]["active"].GetBool());
    EXPECT_STREQ(editor["infoPanel"]["text"].GetString(), EditManager::kFinishedText);
    EXPECT_TRUE(Object(std::string(kContent) + "ChooseFileButton").activeSelf());
    EXPECT_FALSE(Object("HUDCanvas/Joystick").activeSelf()) << "seated, the edit's end hides its joystick";

    // The one save of the edit already holds the raw video and no longer the edited file.
    const std::string save = ReadSave();
    EXPECT_EQ(SavedRawVideos(save), (std::vector<RawVideo>{{0, 3, 150, 100.0f}}));
    EXPECT_TRUE(GameDataFromJson(save)->gameFiles.empty());
    EXPECT_EQ(GameDataFromJson(save)->rawVideoID, 1);

    // Sixteen sources, four of each type, the k-th moving at 4 + 0.3 (k - 1), each stopped in its lane.
    const std::vector<TrackSource*> sources = Sources();
    ASSERT_EQ(sources.size(), 16u);
    std::map<int, int> perType;
    for (size_t k = 0; k < sources.size(); ++k) {
        ++perType[sources[k]->sourceType];
        EXPECT_NEAR(sources[k]->moveSpeed, 4.0f + 0.3f * k, 1e-4f);
        EXPECT_FALSE(sources[k]->isActive);
        EXPECT_TRUE(TrackSource::InWindow(sources[k]->sourceType, sources[k]->height()));
    }
    EXPECT_EQ(perType, (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));

    Tap(std::string(kContent) + "InfoPanel/Box/CloseButton");
    const engine::GameObject& result = Object(std::string(kContent) + "LastEditText");
    EXPECT_TRUE(result.activeInHierarchy()) << "the result stays after its message";
    EXPECT_EQ(result.GetComponent<engine::Text>()->text, "上次剪辑：100%");
    Tap(std::string(kContent) + "ChooseFileButton");
    Run("frames 1");
    EXPECT_EQ(Object(std::string(kContent) + "ChooseFilePanel/Box/List/Content").transform().childCount(), 0);
    EXPECT_TRUE(Object(std::string(kContent) + "ChooseFilePanel/Box/ChooseVideoTip").activeSelf());

    Quit();
    Launch();
    EXPECT_EQ(Find<EditManager>()->rawVideos, (std::vector<RawVideo>{{0, 3, 150, 100.0f}}));
    EXPECT_EQ(Find<EditManager>()->rawVideoID, 1);
}

// Each source steered into the lane below its own: none scores, the label stays at 0%, and a game
// file that recorded no play is edited like any other.
TEST_F(EditScenarioTest, NoSourceInItsLaneGivesZero) {
    PressRecord();
    PressRecord();
    OpenLr();
    ChooseFirstFile();
    ASSERT_TRUE(PlayEdit([](int type) { return (type + 1) % 4; }));
    EXPECT_STREQ(Editor()["percentage"].GetString(), "0%");
    EXPECT_EQ(Object(std::string(kContent) + "LastEditText").GetComponent<engine::Text>()->text,
              "上次剪辑：0%");
}

// An edit runs on while the player stands; its touch controls are then the room's, and sitting again
// gives the edit its joystick with the interact button hidden.
TEST_F(EditScenarioTest, StandingTheEditLeavesTheRoomsControls) {
    MakeFiles({{3, 10}});
    OpenLr();
    ChooseFirstFile();
    Run("stand");
    Run("frames 2");
    ASSERT_TRUE(Object("HUDCanvas/Joystick").activeSelf());
    const bool interactShown = Object("HUDCanvas/InteractButton").activeSelf();
    Run("sit");
    Run("frames 1");
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf()) << "sitting again during the edit";
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf());

    Run("stand");
    Run("frames 1");
    for (int i = 0; i < 16 && Editing(); ++i) {  // each source sent past the end line
        ActiveSource()->transform().localPosition.x = -6.0f;
        Run("frames 2");
    }
    ASSERT_FALSE(Editing());
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf()) << "the edit's end leaves the walking joystick";
    EXPECT_EQ(Object("HUDCanvas/InteractButton").activeSelf(), interactShown);
}

// A game window opened during the edit keeps the controls it sets; once it closes (hiding the joystick
// as a game does), the edit shows the joystick again.
TEST_F(EditScenarioTest, AGameWindowKeepsItsControlsAndTheEditTakesThemBackAfter) {
    MakeFiles({{3, 10}});
    OpenLr();
    ChooseFirstFile();
    engine::GameObject& game = Object("ScreenCanvas/FinalLantacyWindow");
    game.SetActive(true);
    Object("HUDCanvas/Joystick").SetActive(false);  // as a game steered by the interact button alone
    Object("HUDCanvas/InteractButton").SetActive(true);
    Run("frames 2");
    EXPECT_FALSE(Object("HUDCanvas/Joystick").activeSelf()) << "the open game's controls";
    EXPECT_TRUE(Object("HUDCanvas/InteractButton").activeSelf());
    game.SetActive(false);
    Run("frames 1");
    EXPECT_TRUE(Object("HUDCanvas/Joystick").activeSelf());
    EXPECT_FALSE(Object("HUDCanvas/InteractButton").activeSelf());
}

// A source that passes the end line (a frame's move beyond the wall) stops as at the wall, so the edit
// goes on to its end however fast the sources run.
TEST_F(EditScenarioTest, PassingTheEndLineStopsTheSource) {
    MakeFiles({{3, 10}});
    OpenLr();
    ChooseFirstFile();
    TrackSource* first = ActiveSource();
    ASSERT_NE(first, nullptr);
    first->transform().localPosition.x = -8.0f;
    Run("frames 1");
    EXPECT_FALSE(first->isActive);
    EXPECT_GE(first->transform().localPosition.x, -5.0f) << "held at the end line";
    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_NE(ActiveSource(), nullptr) << "the next source is under way";
}

// A second choice while an edit runs, or a file that does not exist, changes nothing.
TEST_F(EditScenarioTest, AChoiceDuringAnEditOrOfNoFileIsIgnored) {
    MakeFiles({{3, 10}, {1, 20}});
    OpenLr();
    Find<EditManager>()->StartEdit(99);
    EXPECT_STREQ(Editor()["state"].GetString(), "idle");
    EXPECT_TRUE(HasLogLine("EditManager: no game file 99"));
    EXPECT_TRUE(Object(std::string(kContent) + "ChooseFileButton").activeSelf());

    ChooseFirstFile();
    Find<EditManager>()->StartEdit(1);
    Run("frames 1");
    EXPECT_EQ(Editor()["currentFileID"].GetInt(), 0);
    EXPECT_EQ(Sources().size(), 1u) << "the running edit is not restarted";
    EXPECT_EQ(Find<GameFileManager>()->gameFiles.size(), 2u);
}

// A template whose authored type is not its index is found at set-up; the edit then ends at once with
// nothing scored instead of spawning by the wrong counts.
TEST_F(EditScenarioTest, AMisauthoredTrackEndsTheEditAtOnce) {
    MakeFiles({{3, 10}});
    Object(std::string(kContent) + "Track/Templates/Source2").GetComponent<TrackSource>()->sourceType = 3;
    OpenLr();
    EXPECT_TRUE(HasLogLine("EditGameControl: source template 2 has type 3"));
    ChooseFirstFile();
    EXPECT_STREQ(Editor()["state"].GetString(), "idle");
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(SavedRawVideos(ReadSave()), (std::vector<RawVideo>{{0, 3, 10, 0.0f}}));
}

// A save whose raw video counter lags behind its raw videos must not hand out an ID twice; the raw video
// IDs are a counter apart from the game files': raw video 6 can come from game file 0.
TEST_F(EditScenarioTest, ARawVideoCounterBelowAStoredIdIsRaisedAboveIt) {
    GameData damaged;
    damaged.gameFiles = {{0, 3, 40}};
    damaged.gameFileID = 1;
    damaged.rawVideos = {{5, 3, 10, 50.0f}, {1, 2, 20, 25.0f}};
    damaged.rawVideoID = 2;
    Quit();
    WriteSave(GameDataToJson(damaged));
    Launch();
    EXPECT_TRUE(HasLogLine("EditManager: the saved rawVideoID 2 is not above every stored raw video"));
    OpenLr();
    ChooseFirstFile();
    for (int i = 0; i < 16 && Editing(); ++i) {
        ActiveSource()->transform().localPosition.x = -6.0f;
        Run("frames 2");
    }
    ASSERT_FALSE(Editing());
    const std::optional<GameData> saved = GameDataFromJson(ReadSave());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rawVideos.back().rawVideoID, 6);
    EXPECT_EQ(saved->rawVideos.back().gameScore, 40);
    EXPECT_EQ(saved->rawVideoID, 7);
}

}  // namespace

// Lr's last result is shown between edits only: hidden while the next edit runs, then replaced by its result.
TEST_F(EditScenarioTest, TheLastResultStaysUntilTheNextEditStarts) {
    MakeFiles({{3, 10}, {3, 20}});
    OpenLr();
    ChooseFirstFile();
    ASSERT_TRUE(PlayEdit([](int type) { return type; }));
    Tap(std::string(kContent) + "InfoPanel/Box/CloseButton");
    const engine::GameObject& result = Object(std::string(kContent) + "LastEditText");
    EXPECT_TRUE(result.activeInHierarchy());

    ChooseFirstFile();
    ASSERT_TRUE(Editing()) << "a second file is edited in the same sitting";
    EXPECT_FALSE(result.activeSelf()) << "the last result is hidden while the next edit runs";
    ASSERT_TRUE(PlayEdit([](int type) { return (type + 1) % 4; }));
    EXPECT_TRUE(result.activeInHierarchy());
    EXPECT_EQ(result.GetComponent<engine::Text>()->text, "上次剪辑：0%");
    EXPECT_EQ(Find<EditManager>()->rawVideos.size(), 2u);
}
