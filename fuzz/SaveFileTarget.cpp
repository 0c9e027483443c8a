// The save file as the game loads it. Each input is read three ways: as a plain file, as the same text
// scrambled, and its raw bytes as a scrambled file. A file that does not load must be kept aside with its
// bytes and out of the next save's way; a record that loads must be saved in both forms and come back
// equal field by field.
#include <string>

#include "core/save/FileDataHandler.h"
#include "core/save/GameDataJson.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameStatics.h"
#include "fuzz/SameFields.h"
#include "platform/storage/Storage.h"

namespace {

constexpr const char* kSaveName = "fuzz.save";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ExpectSame(const GameData& expected, const GameData& found, std::string_view what) {
    if (const auto difference = fuzz::FirstDifference(&expected, &found, GameDataSchema()))
        FuzzExpect(false, std::string(what) + " differs at " + *difference);
}

std::optional<GameData> LoadFileOf(std::string_view bytes, bool scrambled) {
    FileDataHandler handler(fuzz::FreshFolder(), kSaveName, scrambled);
    const std::string path = handler.FullPath();
    fuzz::WriteWhole(path, bytes);
    std::optional<GameData> data = handler.Load();
    if (!data) {
        FuzzExpect(!engine::Storage::Exists(path), "an unreadable save is left in the next save's way");
        FuzzExpect(engine::Storage::ReadFile(path + ".bad") == std::string(bytes),
                   "an unreadable save is not kept aside with its bytes");
    }
    return data;
}

void ExpectSavedAndLoadedBack(const GameData& data) {
    for (const bool scrambled : {false, true}) {
        FileDataHandler handler(fuzz::FreshFolder(), kSaveName, scrambled);
        handler.Save(data);
        const std::optional<GameData> back = handler.Load();
        FuzzExpect(back.has_value(),
                   scrambled ? "a scrambled save does not load" : "a plain save does not load");
        ExpectSame(data, *back, scrambled ? "the record saved scrambled" : "the record saved plain");
    }
}

}  // namespace

void FuzzSaveFile(std::string_view input) {
    fuzz::ResetGameStatics();
    const std::optional<GameData> plain = LoadFileOf(input, false);

    // The loader drops a byte order mark before it unscrambles, so one stays as it is.
    const size_t mark = input.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::string scrambledText =
        std::string(input.substr(0, mark)) + FileDataHandler::EncryptDecrypt(input.substr(mark));
    const std::optional<GameData> scrambled = LoadFileOf(scrambledText, true);
    FuzzExpect(plain.has_value() == scrambled.has_value(), "the text loads in one form only");
    if (plain) {
        ExpectSame(*plain, *scrambled, "the scrambled text's record");
        ExpectSavedAndLoadedBack(*plain);
    }

    if (const std::optional<GameData> raw = LoadFileOf(input, true)) ExpectSavedAndLoadedBack(*raw);
}
