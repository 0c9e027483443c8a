// The authored app records checked against the scene's app table when the scene is built: one error
// line for each table app without a record, each record without a table entry, and each record that
// names another window than the table gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "laptop/Apps.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"
#include "scene/AppScene.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A packaged data folder of its own holding a copy of the shipped records.
class AppTableTest : public ::testing::Test {
protected:
    AppTableTest() {
        engine::SetLogEcho(false);
        engine::ClearLog();
        fs::create_directories(apps_);
        for (const auto& entry :
             fs::directory_iterator(std::string(UPNEST_PACKAGED_DATA_DIR) + "/resources/Apps"))
            fs::copy_file(entry.path(), apps_ / entry.path().filename());
        engine::Storage::SetPackagedDataPath(data_.File("packaged"));
    }
    ~AppTableTest() override {
        engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
        engine::SetLogEcho(true);
    }
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(apps_ / file) << text;
    }
    // The table's lines from building the settings window on its own.
    std::vector<std::string> TableLines() const {
        engine::Scene scene;
        BuildAppScene(scene, *desktop::FindApp("Settings"));
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::LogLines())
            if (line.level == engine::LogLevel::Error && line.text.rfind("App table: ", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }

    TempFolder data_;
    fs::path apps_ = fs::path(data_.File("packaged")) / "resources/Apps";
};

TEST_F(AppTableTest, TheShippedRecordsAgreeWithTheTable) {
    EXPECT_EQ(TableLines(), std::vector<std::string>{});
    const std::vector<App> records = Apps::ReadRecords();
    for (const desktop::AppEntry& app : desktop::AppTable()) {
        const App* record = desktop::FindRecord(records, app.appID);
        ASSERT_NE(record, nullptr) << app.key;
        EXPECT_EQ(record->appIcon, app.fallbackIcon) << app.key;
        EXPECT_EQ(record->appName, app.fallbackName) << app.key;
    }
}

TEST_F(AppTableTest, EachDisagreementIsOneLine) {
    fs::remove(apps_ / "Lr.json");
    Write("Extra.json", R"({"appName": "多余", "appIcon": "icon_extra", "appID": 12, "description": "",
                            "panelCanvasChildCount": 13, "price": 0})");
    Write("Zodadivo.json",
          R"({"appName": "Zodadivo", "appIcon": "icon_zodadivo", "appID": 3, "description": "",
                               "panelCanvasChildCount": 7, "price": 0})");
    EXPECT_EQ(TableLines(), (std::vector<std::string>{
                                // the table's apps first, then the records by file name
                                "App table: app 2 (Lr) has no record",
                                "App table: the record of app 12 (多余) has no entry in the table",
                                "App table: the record of app 3 (Zodadivo) names window 7, its window is 4",
                            }));
}

}  // namespace
