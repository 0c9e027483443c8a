#pragma once
// Every input the game reads from outside, each as a fuzz target: a function that takes any bytes, feeds
// them to the game's own code and checks what must hold whatever they are. A sanitizer's report stops the
// run; a broken property throws FuzzFailure. The one table below is what the fuzz programs (fuzz_<name>),
// tools/fuzz.sh and the test over the kept findings (fuzz/findings/<name>/) all go by.
#include <span>
#include <stdexcept>
#include <string_view>

struct FuzzFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws FuzzFailure naming `what` unless `holds`.
void FuzzExpect(bool holds, std::string_view what);

struct FuzzTarget {
    std::string_view name;
    void (*run)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

// The save file, read plain, scrambled and as raw bytes taken for a scrambled file (SaveFileTarget.cpp).
void FuzzSaveFile(std::string_view input);
// The channel's history beside the save and what the statistics page makes of it.
void FuzzHistoryFile(std::string_view input);
// One authored app record.
void FuzzAppRecord(std::string_view input);
// The preset comments' text resource.
void FuzzPresetComments(std::string_view input);
// The goods shop's product records, read and checked as a catalogue.
void FuzzProductRecords(std::string_view input);
// The settings file's bytes.
void FuzzSettingsFile(std::string_view input);
// Console lines on an empty scene: the parser and every command's dispatch.
void FuzzConsoleLines(std::string_view input);
// A script on the real game scene, headless, as --script runs it.
void FuzzGameScript(std::string_view input);
// A save carried into the real game scene: frames, the day change, the site's pages and the desktop.
void FuzzSaveInScene(std::string_view input);
