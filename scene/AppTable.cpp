/*
 * Holds the app table as compile-time data and derives from it the object names, window indices
 * and game count that the scene is built with. Static assertions stop the build when the IDs, the
 * game numbers or the icons' window range disagree with the rows, so that lookups by ID can index
 * the array directly. Records read at run time are matched to the rows by app ID; a mismatch is
 * logged, not repaired.
 */
#include "scene/AppTable.h"

#include <algorithm>
#include <array>

#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "platform/base/Log.h"

namespace desktop {

namespace {

// Adding an app is one line here and its record under resources "Apps".
// clang-format off
constexpr std::array kApps{
    AppEntry{0, "Lota", "洛塔对决", "icon_lota", {0.20f, 0.62f, 0.52f, 1.0f}, false, BuildLotaContent, 0},
    AppEntry{1, "Riraz", "Riraz商店", "icon_riraz", {0.50f, 0.36f, 0.86f, 1.0f}, true, BuildStoreContent, kNoGame},
    AppEntry{2, "Lr", "Lr剪辑", "icon_lr", {0.16f, 0.36f, 0.66f, 1.0f}, true, BuildLrContent, kNoGame},
    AppEntry{3, "Zodadivo", "Zodadivo", "icon_zodadivo", {0.96f, 0.44f, 0.60f, 1.0f}, true, BuildZodadivoContent, kNoGame},
    AppEntry{4, "VarUdu", "VarUdu购物", "icon_varudu", {0.96f, 0.58f, 0.22f, 1.0f}, true, BuildVarUduContent, kNoGame},
    AppEntry{5, "Settings", "设置", "icon_settings", {0.42f, 0.48f, 0.58f, 1.0f}, true, BuildSettingsContent, kNoGame},
    AppEntry{6, "Lairo", "莱罗大冒险", "icon_lairo", {0.30f, 0.64f, 0.94f, 1.0f}, false, BuildLairoContent, 1},
    AppEntry{7, "CLGO", "CLGO全球突击", "icon_clgo", {0.38f, 0.46f, 0.30f, 1.0f}, false, BuildCLGOContent, 2},
    AppEntry{8, "FinalLantacy", "最终幻灯", "icon_lantacy", {0.30f, 0.24f, 0.56f, 1.0f}, false, BuildFinalLantacyContent, 4},
    AppEntry{9, "Race", "极速狂飙", "icon_race", {0.88f, 0.30f, 0.26f, 1.0f}, false, BuildRaceContent, 3},
};
// clang-format on

constexpr bool IdsAreIndices() {
    for (size_t i = 0; i < kApps.size(); ++i)
        if (kApps[i].appID != static_cast<int>(i)) return false;
    return true;
}

constexpr int CountGames() {
    return static_cast<int>(std::count_if(kApps.begin(), kApps.end(),
                                          [](const AppEntry& app) { return app.gameNumber != kNoGame; }));
}

// Each number from 0 to the count of games belongs to exactly one game.
constexpr bool GameNumbersRunFromZero() {
    // Searches for each number instead of comparing neighbouring rows, because the rows are in ID
    // order: their game numbers read 0, 1, 2, 4, 3. With five games, finding each of 0 to 4
    // exactly once leaves no room for a gap or a duplicate.
    for (int number = 0; number < CountGames(); ++number)
        if (std::count_if(kApps.begin(), kApps.end(),
                          [number](const AppEntry& app) { return app.gameNumber == number; }) != 1)
            return false;
    return true;
}

static_assert(IdsAreIndices(), "entry i of the app table must carry app ID i");
static_assert(GameNumbersRunFromZero(), "the game numbers must run 0, 1, 2, ... once each");
// Ten rows need kLastWindow to be kFirstWindow + 9, so a new app also means widening that range in
// IconDisplay.
static_assert(kApps.size() == IconDisplay::kLastWindow - IconDisplay::kFirstWindow + 1,
              "every app has a window among those the icons open");

// The IDs come from the records, so one outside 0 to 9 gives nullptr instead of a read past the
// array.
const AppEntry* FindEntry(int appID) {
    return appID >= 0 && static_cast<size_t>(appID) < kApps.size() ? &kApps[appID] : nullptr;
}

}  // namespace

std::span<const AppEntry> AppTable() { return kApps; }

// Keys match exactly, case included. The pointer is into the static table and stays valid as long
// as the program runs.
const AppEntry* FindApp(std::string_view key) {
    for (const AppEntry& app : kApps)
        if (key == app.key) return &app;
    return nullptr;
}

std::string AppKeys() {
    std::string keys;
    for (const AppEntry& app : kApps) keys += (keys.empty() ? "" : ", ") + std::string(app.key);
    return keys;
}

int WindowIndex(const AppEntry& app) { return IconDisplay::kFirstWindow + app.appID; }
std::string IconName(const AppEntry& app) { return std::string(app.key) + "Icon"; }
std::string WindowName(const AppEntry& app) { return std::string(app.key) + "Window"; }
std::string GameName(const AppEntry& app) { return std::string(app.key) + "Game"; }
int GameCount() { return CountGames(); }

// The first match wins if two records share an ID. The pointer is into the caller's vector and
// lasts only while that vector is left unchanged.
const App* FindRecord(const std::vector<App>& records, int appID) {
    for (const App& app : records)
        if (app.appID == appID) return &app;
    return nullptr;
}

std::vector<App> AddAppRecords(engine::Scene& scene) {
    scene.CreateObject("Apps").AddComponent<Apps>();
    std::vector<App> records = Apps::ReadRecords(Apps::kResourcePath, false);  // Apps reports bad files
    // The count is not used here: problems are logged and the records are returned all the same,
    // so building goes on.
    CheckRecords(records);
    return records;
}

int CheckRecords(const std::vector<App>& records) {
    int problems = 0;
    auto report = [&problems](const std::string& line) {
        engine::LogError("App table: " + line);
        ++problems;
    };
    for (const AppEntry& app : kApps)
        if (!FindRecord(records, app.appID))
            report("app " + std::to_string(app.appID) + " (" + app.key + ") has no record");
    for (const App& record : records) {
        const AppEntry* app = FindEntry(record.appID);
        const std::string named =
            "the record of app " + std::to_string(record.appID) + " (" + record.appName + ")";
        // A record without an entry stops at this first branch, so WindowIndex never dereferences
        // null. A record for app 3 must name window kFirstWindow + 3.
        if (!app)
            report(named + " has no entry in the table");
        else if (record.panelCanvasChildCount != WindowIndex(*app))
            report(named + " names window " + std::to_string(record.panelCanvasChildCount) +
                   ", its window is " + std::to_string(WindowIndex(*app)));
    }
    return problems;
}

}  // namespace desktop
