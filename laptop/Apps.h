#pragma once
// The authored app records, loaded once at set-up into one static array sorted by appID, so that an app
// ID is also its index. The array outlives the scene; every load replaces it.
#include <optional>
#include <string_view>
#include <vector>

#include "laptop/App.h"
#include "platform/scene/Component.h"

class Apps : public engine::ComponentOf<Apps> {
public:
    static constexpr std::string_view kResourcePath = "Apps";

    static std::vector<App> apps;

    // Sorts `apps` by ascending appID; equal IDs keep their order. Quadratic, for the ten records.
    static void BubbleSort();
    // apps[appID] when that entry carries the ID, else the first record with the ID (a set with a gap,
    // which the load has reported), else nullptr. Never indexes out of range.
    static const App* Get(int appID);

    // Every record in the ".json" files under `path`, in file-name order. A file that is not a valid record
    // is left out with an error line, unless `logProblems` is false (the scene reads the records once more
    // to author its built-in icons, quietly).
    static std::vector<App> ReadRecords(std::string_view path = kResourcePath, bool logProblems = true);
    // A record from its JSON text, or nothing (with the reason in `error`).
    static std::optional<App> Parse(std::string_view text, std::string* error = nullptr);

    // Loads, sorts, and reports a gap or a repeat in the IDs with an error line.
    void Awake() override;
};
