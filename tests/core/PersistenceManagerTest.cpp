// The persistence manager in the real scene: participants, start-up, saves, restart, damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "core/save/DataPersistenceManager.h"
#include "core/save/GameDataJson.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "tests/support/GameFixture.h"

namespace {

// A participant that owns the money and shares the video list, like the game's own.
class MoneyKeeper : public engine::ComponentOf<MoneyKeeper>, public IDataPersistence {
public:
    int money = 0;
    // Points at the list inside the manager's own record, not at a copy. What is added through it
    // reaches the save without SaveData, which writes back only the money; the pointer is good
    // only as long as that record lives.
    std::vector<Package>* packages = nullptr;
    int loads = 0;
    void LoadData(GameData& data) override {
        money = data.money;
        packages = &data.packages;
        ++loads;
    }
    void SaveData(GameData& data) override { data.money = money; }
};

class PersistenceManagerTest : public GameFixture {
protected:
    // A scene whose participant exists before the manager collects them.
    void LaunchWithKeeper(SceneOptions options = PlainSave()) {
        Launch(options, [](engine::Scene& scene) { scene.CreateObject("Keeper").AddComponent<MoneyKeeper>(); });
        keeper = Find<MoneyKeeper>();
    }
    // Set again by each launch, since a component from an earlier launch is gone with its scene.
    MoneyKeeper* keeper = nullptr;
};

// The fresh record's money is 10, the value later tests use to tell a fresh start from a loaded
// save. One load shows that the participant was handed the record exactly once.
TEST_F(PersistenceManagerTest, FirstStartHandsAFreshRecordAndLogsNothing) {
    LaunchWithKeeper();
    EXPECT_EQ(keeper->loads, 1);
    EXPECT_EQ(keeper->money, 10);
    EXPECT_TRUE(engine::LogLines().empty() || !HasLogLine("Error"));
    EXPECT_TRUE(ReadSave().empty()) << "nothing is written before a save";
}

TEST_F(PersistenceManagerTest, ParticipantsShareTheListsAndTheirStateIsSavedAndLoaded) {
    LaunchWithKeeper();
    keeper->money = 4321;
    // Goes straight into the shared list, so finding it in the file proves that the list is
    // shared.
    keeper->packages->emplace_back(18, "我的第一个奖牌");
    Quit();
    const std::string text = ReadSave();
    EXPECT_EQ(text.find("{\n  \"money\": 4321"), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("我的第一个奖牌"), std::string::npos);
    const size_t last = text.rfind("\"videoID\"");
    // The quoted key is 9 characters long, so last + 10 starts just past the colon. No further
    // quote from there means that no other key follows.
    EXPECT_EQ(text.find('"', last + 10), std::string::npos) << "videoID is the last member";

    LaunchWithKeeper();
    EXPECT_EQ(keeper->money, 4321);
    ASSERT_EQ(keeper->packages->size(), 1u);
    EXPECT_EQ((*keeper->packages)[0].packageName, "我的第一个奖牌");
}

TEST_F(PersistenceManagerTest, ScrambledSaveIsNotPlainJsonAndReadsBackOnlyScrambled) {
    LaunchWithKeeper(ScrambledSave());
    keeper->money = 77;
    Quit();
    // An empty file would pass this check too; the 77 read back after the next launch proves that
    // something was written.
    EXPECT_NE(ReadSave().rfind("{", 0), 0u);
    LaunchWithKeeper(ScrambledSave());
    EXPECT_EQ(keeper->money, 77);
    Quit();

    // Reading the scrambled file as plain text must count as damage: the error is logged and the
    // game starts with 10, not 77.
    LaunchWithKeeper(PlainSave());
    EXPECT_EQ(keeper->money, 10) << "read with scrambling off: a fresh record";
    EXPECT_TRUE(HasLogLine("Error when loading from: "));
}

TEST_F(PersistenceManagerTest, DamagedFileStartsFreshAndIsKeptAside) {
    // Wrong in two ways: the money is a string and the closing brace is missing.
    WriteSave("{\"money\": \"lots\"");
    LaunchWithKeeper();
    EXPECT_EQ(keeper->money, 10);
    EXPECT_TRUE(HasLogLine("Error when loading from: "));
    Quit();
    // Looked for after Quit, so the copy has also survived the shutdown.
    std::ifstream bad(SavePath() + ".bad");
    EXPECT_TRUE(bad.good()) << "the unreadable file is kept aside, not overwritten";
}

// Participants are collected at start-up only. The late one gets no load, and its 999 would
// replace the 5 if its SaveData were called. The comma in the searched text keeps 5 from matching
// a longer number such as 50.
TEST_F(PersistenceManagerTest, ParticipantCreatedAfterStartUpTakesNoPart) {
    LaunchWithKeeper();
    auto& late = app_->scene().CreateObject("Late").AddComponent<MoneyKeeper>();
    late.money = 999;
    keeper->money = 5;
    Run("save");
    EXPECT_EQ(late.loads, 0);
    EXPECT_NE(ReadSave().find("\"money\": 5,"), std::string::npos);
}

// The second manager is not refused: the warning is logged and instance() returns the newer one
// from then on.
TEST_F(PersistenceManagerTest, ASecondManagerIsReportedAndRegistered) {
    LaunchWithKeeper();
    auto& second = app_->scene().CreateObject("Second").AddComponent<DataPersistenceManager>();
    EXPECT_TRUE(HasLogLine("More than one DataPersistenceManager"));
    EXPECT_EQ(DataPersistenceManager::instance(), &second);
}

TEST_F(PersistenceManagerTest, SaveWhoseFolderCannotBeMadeIsLoggedAndTheGameGoesOn) {
    WriteSave("");  // a file where the save's folder should be
    // Cuts the data folder and the separator off the save's path, leaving a relative name with the
    // existing file in the place of a folder. The folder cannot be created there, so the save
    // fails.
    LaunchWithKeeper({SavePath().substr(data_.path().size() + 1) + "/inner.save", false});
    Run("save");
    EXPECT_TRUE(HasLogLine("Error when saving to: "));
    // Running on for two frames shows that the failed save did not stop the game.
    Run("frames 2");
}

}  // namespace
