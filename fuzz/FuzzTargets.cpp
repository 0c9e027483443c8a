#include "fuzz/FuzzTargets.h"

#include <string>

namespace {

// A reader of another kind of outside input becomes one more entry here, in fuzz/CMakeLists.txt and in
// tools/fuzz-seeds.sh.
constexpr FuzzTarget kTargets[] = {
    {"save", FuzzSaveFile},           {"history", FuzzHistoryFile},     {"apps", FuzzAppRecord},
    {"comments", FuzzPresetComments}, {"console", FuzzConsoleLines},    {"script", FuzzGameScript},
    {"scene", FuzzSaveInScene},       {"products", FuzzProductRecords}, {"settings", FuzzSettingsFile},
};

}  // namespace

void FuzzExpect(bool holds, std::string_view what) {
    if (!holds) throw FuzzFailure(std::string(what));
}

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : kTargets)
        if (target.name == name) return &target;
    return nullptr;
}
