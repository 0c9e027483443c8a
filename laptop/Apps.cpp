/*
 * Reads the app records from JSON resources into one static array and looks them up by ID. The
 * field table ties the JSON keys to the members of App, and parsing goes through it. Set-up reads,
 * sorts and then checks the IDs, in that order, because the check compares each record only with
 * those before it. Lookups work on the array as it stands, so while it is empty they find nothing.
 */
#include "laptop/Apps.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonSchema.h"
#include "platform/resources/Resources.h"

template <>
struct engine::json::Fields<App> {
    static constexpr Field list[] = {
        FieldOf<&App::appName>("appName"),
        FieldOf<&App::appIcon>("appIcon"),
        FieldOf<&App::appID>("appID"),
        FieldOf<&App::description>("description"),
        FieldOf<&App::panelCanvasChildCount>("panelCanvasChildCount"),
        FieldOf<&App::price>("price"),
    };
};

std::vector<App> Apps::apps;

namespace {

// The IDs must run 0, 1, 2, ... without gaps: one error line for each gap, repeat or negative ID.
// `sorted` is in ID order.
void ReportIdProblems(const std::vector<App>& sorted) {
    // Held in 64 bits so that one past the largest 32-bit ID does not overflow. With the IDs 0, 1,
    // 1, 4 the second 1 is below the expected 2 and counts as a repeat; 4 is above it, so 2 to 3
    // are reported as absent.
    int64_t expected = 0;
    for (const App& app : sorted) {
        const int64_t id = app.appID;
        // Tested first, since a negative ID is also below `expected` and would pass for a repeat.
        if (id < 0) {
            engine::LogError("Apps: a record carries the negative app ID " + std::to_string(id));
        } else if (id < expected) {
            engine::LogError("Apps: more than one record carries the app ID " + std::to_string(id));
        } else {
            if (id > expected)
                engine::LogError("Apps: no record carries the app ID " + std::to_string(expected) +
                                 (id - 1 > expected ? " to " + std::to_string(id - 1) : std::string()));
            expected = id + 1;
        }
    }
}

}  // namespace

void Apps::BubbleSort() {
    // The order of a bubble sort's passes (equal IDs keep theirs), without its quadratic time.
    std::stable_sort(apps.begin(), apps.end(), [](const App& a, const App& b) { return a.appID < b.appID; });
}

const App* Apps::Get(int appID) {
    // With the IDs 0, 1, 3, both 2 and 3 fail this test and go to the search, which finds only 3.
    // The pointer leads into `apps`, so it must not be kept across a load.
    if (appID >= 0 && static_cast<size_t>(appID) < apps.size() && apps[appID].appID == appID) return &apps[appID];
    for (const App& app : apps)
        if (app.appID == appID) return &app;
    return nullptr;
}

std::optional<App> Apps::Parse(std::string_view text, std::string* error) {
    return engine::json::FromJson<App>(text, error);
}

std::vector<App> Apps::ReadRecords(std::string_view path, bool logProblems) {
    std::vector<App> records;
    for (const engine::Resources::File& file : engine::Resources::LoadAll(path)) {
        if (!file.name.ends_with(".json")) continue;
        std::string error;
        if (std::optional<App> app = Parse(file.text, &error))
            records.push_back(std::move(*app));
        else if (logProblems)
            engine::LogError("Apps: cannot read " + file.name + ": " + error);
    }
    return records;
}

void Apps::Awake() {
    apps = ReadRecords();
    BubbleSort();
    ReportIdProblems(apps);
}
