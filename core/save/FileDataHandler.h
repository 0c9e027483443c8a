#pragma once
// The save file: its path, its JSON text, the optional scrambling, reading and writing, and the error lines.
//
// A save never destroys the previous one: the new text goes to a temporary file that replaces the old file
// only once it is completely on the disk. A save file that cannot be read (not JSON, scrambled differently,
// damaged) is kept aside as "<name>.bad" (replacing an older one) so that the next save cannot overwrite it;
// the game then goes on from a fresh record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/SaveSettings.h"

class FileDataHandler {
public:
    std::string dataDirPath;   // the persistent data folder
    std::string dataFileName;  // may hold sub-folders, created on save
    bool useEncrption = false;
    static constexpr std::string_view EncryptionCodeWord = save::kEncryptionCodeWord;

    FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncrption);

    // The record in the save file; none when there is no file or it cannot be read (then an error line
    // "Error when loading from: <path>\n<reason>" is logged and the file is kept aside as "<path>.bad").
    std::optional<GameData> Load();
    // Writes `data`; on failure logs "Error when saving to: <path>\n<reason>" and leaves the old file as it was.
    void Save(const GameData& data);
    // Deletes the save file if there is one, and every companion file (below).
    void ClearAllData();
    // "<full path><suffix>": a file of a participant's own beside the save; from now on ClearAllData deletes
    // it with the save.
    std::string CompanionPath(const std::string& suffix);

    // Scrambles or unscrambles (the same operation): each UTF-16 code unit of the text, counted from 0, is
    // XORed with the code word's unit at that index modulo 6. Works on the UTF-8 bytes directly; the UTF-8
    // length of every character is kept. Bytes that are not well-formed UTF-8 pass unchanged, each counting
    // as one unit. Linear time; NUL bytes are ordinary.
    static std::string EncryptDecrypt(std::string_view data);

    // dataDirPath joined with dataFileName.
    std::string FullPath() const;

private:
    std::vector<std::string> companionSuffixes_;
};
