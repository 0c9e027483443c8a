// Loading the authored app records: sorted so that an ID is its index, whatever the file order, and a
// damaged or missing record costing only itself.
#include <gtest/gtest.h>

#include <fstream>

#include "laptop/Apps.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace {

// The name goes into the JSON text unescaped, so it must hold no quotes or backslashes.
std::string Record(int id, const std::string& name) {
    return "{\"appName\": \"" + name + "\", \"appIcon\": \"icon_" + name + "\", \"appID\": " + std::to_string(id) +
           ", \"description\": \"\", \"panelCanvasChildCount\": 1, \"price\": 0}";
}

App Named(int id, const std::string& name) {
    App app;
    app.appID = id;
    app.appName = name;
    return app;
}

// rfind with position 0 can match only at the start of the text, which makes this a starts-with
// test. Lines of other levels do not count.
bool Logged(const std::string& prefix) {
    for (const engine::LogLine& line : engine::LogLines())
        if (line.level == engine::LogLevel::Error && line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

// A packaged data folder of its own with these files under resources/Apps; Apps set up in a bare scene.
class AppsTest : public ::testing::Test {
protected:
    // The log and the data path are shared by the whole process. Clearing the log here lets a test
    // count its own lines from zero.
    AppsTest() {
        engine::SetLogEcho(false);
        engine::ClearLog();
        engine::Storage::SetPackagedDataPath(data_.path());
    }
    // This body runs before data_ is destroyed, so the path points back at the real data before
    // the temporary folder goes.
    ~AppsTest() override {
        engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
        engine::SetLogEcho(true);
    }
    // The folder is made only here, so a test that writes nothing has no resources/Apps at all.
    // The stream is a temporary: it is flushed and closed at the end of its statement, before Load
    // can read the file.
    void Write(const std::string& file, const std::string& text) {
        engine::Storage::CreateFolders(data_.File("resources/Apps"));
        std::ofstream(data_.File("resources/Apps/" + file)) << text;
    }
    // The scene ends with this call, but Apps::apps is static and keeps the records for the test
    // to read.
    void Load() {
        engine::Scene scene;
        scene.CreateObject("Apps").AddComponent<Apps>();
        scene.Start();
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const App& app : Apps::apps) ids.push_back(app.appID);
        return ids;
    }
    TempFolder data_;
};

TEST_F(AppsTest, FilesInAnyOrderEndSortedSoThatTheIdIsTheIndex) {
    // File names sort as 3, 0, 2, 1.
    Write("a.json", Record(3, "d"));
    Write("b.json", Record(0, "a"));
    Write("c.json", Record(2, "c"));
    Write("d.json", Record(1, "b"));
    Load();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Apps::apps[2].appName, "c");
    // Compares addresses: Get must hand out the element of the list itself, not a copy.
    EXPECT_EQ(Apps::Get(2), &Apps::apps[2]);
    EXPECT_TRUE(engine::LogLines().empty());
}

TEST_F(AppsTest, BubbleSortKeepsTheOrderOfEqualIds) {
    // Fills the static list directly, without files. Sorting by ID alone must leave "first" before
    // "second" and "x" before "y", so equal neighbours may not be swapped.
    Apps::apps = {Named(1, "x"), Named(0, "first"), Named(1, "y"), Named(0, "second")};
    Apps::BubbleSort();
    std::vector<std::string> names;
    for (const App& app : Apps::apps) names.push_back(app.appName);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "x", "y"}));
}

TEST_F(AppsTest, ADamagedRecordIsLoggedAndLeavesTheOthersReachable) {
    Write("a.json", Record(0, "a"));
    Write("b.json", "{\"appName\": \"b\", \"appID\": ");  // cut short
    Write("c.json", Record(2, "c"));
    Write("d.json", "{\"appName\": \"d\", \"appID\": \"three\"}");  // wrong type
    Write("e.json", Record(4, "e"));
    Write("notes.txt", "not a record");
    Load();
    EXPECT_TRUE(Logged("Apps: cannot read b.json"));
    EXPECT_TRUE(Logged("Apps: cannot read d.json"));
    EXPECT_TRUE(Logged("Apps: no record carries the app ID 1"));
    EXPECT_TRUE(Logged("Apps: no record carries the app ID 3"));
    // With two records lost, ID 4 sits at index 2, so an ID is no longer its index.
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Apps::Get(1), nullptr);
    ASSERT_NE(Apps::Get(4), nullptr);  // found by search past the gaps
    EXPECT_EQ(Apps::Get(4)->appName, "e");
    EXPECT_EQ(Apps::Get(-1), nullptr);
    EXPECT_EQ(Apps::Get(99), nullptr);
}

TEST_F(AppsTest, RepeatedNegativeAndFarIdsAreReportedOnceEach) {
    Write("a.json", Record(0, "a"));
    Write("b.json", Record(0, "again"));
    Write("c.json", Record(-5, "negative"));
    // The largest int: counting one past it would overflow, and a log line for each absent ID
    // would mean about two billion lines.
    Write("d.json", Record(2147483647, "far"));
    Load();
    EXPECT_TRUE(Logged("Apps: more than one record carries the app ID 0"));
    EXPECT_TRUE(Logged("Apps: a record carries the negative app ID -5"));
    EXPECT_TRUE(Logged("Apps: no record carries the app ID 1 to 2147483646"));
    // One line each for the repeat, the negative ID and the whole gap, and nothing more.
    EXPECT_EQ(engine::LogLines().size(), 3u);
    // Of the two records with ID 0, the one from a.json is found, not "again" from b.json.
    EXPECT_EQ(Apps::Get(0)->appName, "a");
}

TEST_F(AppsTest, AMissingFolderGivesALogLineAndNoApps) {
    Load();
    // The list is static, so records left by an earlier test in the same process must be gone as
    // well.
    EXPECT_TRUE(Apps::apps.empty());
    EXPECT_TRUE(Logged("Missing resource folder"));
    EXPECT_EQ(Apps::Get(0), nullptr);
}

// Uses plain TEST, not the fixture, so it sets the data path and clears the log itself.
TEST(AuthoredApps, TenRecordsWithIdsZeroToNineAndOneWindowEach) {
    engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
    engine::ClearLog();
    engine::Scene scene;
    scene.CreateObject("Apps").AddComponent<Apps>();
    scene.Start();
    ASSERT_EQ(Apps::apps.size(), 10u);
    // Eleven slots let the child counts 1 to 10 be used as indexes directly, leaving slot 0
    // unused. The two ASSERTs on the range come before the indexing and keep it in bounds.
    std::vector<bool> windowTaken(11, false);
    for (int id = 0; id < 10; ++id) {
        const App& app = Apps::apps[id];
        EXPECT_EQ(app.appID, id);
        EXPECT_FALSE(app.appName.empty()) << id;
        EXPECT_FALSE(app.appIcon.empty()) << id;
        ASSERT_GE(app.panelCanvasChildCount, 1) << id;
        ASSERT_LE(app.panelCanvasChildCount, 10) << id;
        EXPECT_FALSE(windowTaken[app.panelCanvasChildCount]) << id;
        windowTaken[app.panelCanvasChildCount] = true;
    }
    EXPECT_TRUE(engine::LogLines().empty());
}

}  // namespace
