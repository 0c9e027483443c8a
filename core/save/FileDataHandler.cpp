#include "core/save/FileDataHandler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/save/GameDataJson.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/storage/Storage.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kWord = FileDataHandler::EncryptionCodeWord;

// The code word repeated, so that eight ASCII characters starting at unit phase p take one XOR with
// kEightUnits[p] (bytes in memory order).
struct EightUnitKeys {
    uint64_t words[kWord.size()];
    constexpr EightUnitKeys() : words{} {
        for (size_t phase = 0; phase < kWord.size(); ++phase) {
            for (size_t i = 0; i < 8; ++i) {
                words[phase] |= static_cast<uint64_t>(kWord[(phase + i) % kWord.size()]) << (8 * i);
            }
        }
    }
};
constexpr EightUnitKeys kEightUnits;
static_assert(std::endian::native == std::endian::little, "kEightUnits is laid out for little-endian words");

// Where the scramble stands in the code word: the unit index modulo the word's length.
class CodePhase {
public:
    unsigned Next() {
        const unsigned key = static_cast<unsigned char>(kWord[phase_]);
        Advance(1);
        return key;
    }
    uint64_t NextEight() {
        const uint64_t keys = kEightUnits.words[phase_];
        Advance(8);
        return keys;
    }
    void Advance(size_t units) {  // units <= 8
        phase_ += units;
        while (phase_ >= kWord.size()) phase_ -= kWord.size();
    }

private:
    size_t phase_ = 0;
};

// XORs one code point (`length` UTF-8 bytes at `s`, well-formed) with the next code word units. Only the
// low 7 bits of a unit change, so 1-, 2- and 3-byte characters keep their lead byte's class and are patched
// in place; a 4-byte character is a surrogate pair, two units, and is decoded.
void ScrambleCharacter(unsigned char* s, size_t length, CodePhase& phase) {
    if (length == 1) {
        s[0] ^= static_cast<unsigned char>(phase.Next());
        return;
    }
    if (length < 4) {
        const unsigned k = phase.Next();
        s[length - 1] ^= static_cast<unsigned char>(k & 0x3F);
        s[length - 2] ^= static_cast<unsigned char>(k >> 6);
        return;
    }
    const unsigned codePoint =
        (s[0] & 0x07u) << 18 | (s[1] & 0x3Fu) << 12 | (s[2] & 0x3Fu) << 6 | (s[3] & 0x3Fu);
    const unsigned high = phase.Next();
    const unsigned low = phase.Next();
    const unsigned scrambled = (((codePoint - 0x10000) ^ (high << 10) ^ low) + 0x10000);
    s[0] = static_cast<unsigned char>(0xF0 | scrambled >> 18);
    s[1] = static_cast<unsigned char>(0x80 | (scrambled >> 12 & 0x3F));
    s[2] = static_cast<unsigned char>(0x80 | (scrambled >> 6 & 0x3F));
    s[3] = static_cast<unsigned char>(0x80 | (scrambled & 0x3F));
}

// The bytes the fast paths take at `s`: eight ASCII characters, or a run of common three-byte characters.
size_t ScrambleFast(unsigned char* s, size_t n, CodePhase& phase) {
    if (n >= 8 && engine::utf8::EightAscii(s)) {
        uint64_t word;
        std::memcpy(&word, s, 8);
        word ^= phase.NextEight();
        std::memcpy(s, &word, 8);
        return 8;
    }
    const size_t run = engine::utf8::CommonThreeByteRun(s, n);
    for (size_t i = 0; i < run; i += 3) ScrambleCharacter(s + i, 3, phase);
    return run;
}

// Scrambles `size` bytes that continue a text whose earlier part left the code word at `phase`. Split a
// text only between two characters, or the pieces scramble differently from the whole.
void ScrambleInPlace(unsigned char* s, size_t size, CodePhase& phase) {
    for (size_t i = 0; i < size;) {
        const size_t fast = ScrambleFast(s + i, size - i, phase);
        if (fast > 0) {
            i += fast;
            continue;
        }
        const size_t length = engine::utf8::SequenceLength(s + i, size - i);
        if (length == 0) {
            phase.Advance(1);  // an ill-formed byte stays as it is, counting as one unit
            ++i;
            continue;
        }
        ScrambleCharacter(s + i, length, phase);
        i += length;
    }
}

void ScrambleInPlace(std::string& text) {
    CodePhase phase;
    ScrambleInPlace(reinterpret_cast<unsigned char*>(text.data()), text.size(), phase);
}

// The save text goes to the file a piece at a time: the text of a long game (tens of megabytes) is
// neither held whole nor paged in afresh at every save, and each piece is scrambled while in cache.
constexpr size_t kSavePieceBytes = 256 * 1024;

bool WriteSaveText(const std::string& path, const GameData& data, bool scramble, std::string* error) {
    return engine::Storage::WriteFileDurablyInPieces(
        path,
        [&](const engine::Storage::PieceSink& write) {
            CodePhase phase;
            GameDataToJsonInPieces(data, kSavePieceBytes, [&](std::span<char> piece) {
                if (scramble)
                    ScrambleInPlace(reinterpret_cast<unsigned char*>(piece.data()), piece.size(), phase);
                write(std::string_view(piece.data(), piece.size()));
            });
        },
        error);
}

void DropByteOrderMark(std::string& text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

// Moves an unreadable save out of the way of the next save; returns what to add to the error line.
std::string KeepAside(const std::string& path) {
    const std::string aside = path + ".bad";
    std::string error;
    if (engine::Storage::Rename(path, aside, &error)) return "\nThe unreadable file was kept as " + aside;
    return "\nThe unreadable file could not be kept aside: " + error;
}

void DeleteIfThere(const std::string& path) {
    std::string error;
    if (engine::Storage::Exists(path) && !engine::Storage::Delete(path, &error))
        engine::LogError("Error when deleting: " + path + "\n" + error);
}

}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncrption)
    : dataDirPath(std::move(dataDirPath)),
      dataFileName(std::move(dataFileName)),
      useEncrption(useEncrption) {}

std::string FileDataHandler::FullPath() const { return engine::Storage::Join(dataDirPath, dataFileName); }

std::optional<GameData> FileDataHandler::Load() {
    const std::string fullPath = FullPath();
    if (!engine::Storage::Exists(fullPath)) return std::nullopt;
    std::string error;
    std::optional<GameData> data;
    if (std::optional<std::string> bytes =
            engine::Storage::ReadFile(fullPath, &error, kSaveTextSpareCapacity)) {
        DropByteOrderMark(*bytes);
        if (useEncrption) ScrambleInPlace(*bytes);
        data = GameDataFromJsonBuffer(*bytes, &error);
    }
    if (!data) engine::LogError("Error when loading from: " + fullPath + "\n" + error + KeepAside(fullPath));
    return data;
}

void FileDataHandler::Save(const GameData& data) {
    const std::string fullPath = FullPath();
    std::string error;
    if (!engine::Storage::CreateFolders(engine::Storage::ParentFolder(fullPath), &error)) {
        engine::LogError("Error when saving to: " + fullPath + "\n" + error);
        return;
    }
    if (!WriteSaveText(fullPath, data, useEncrption, &error)) {
        engine::LogError("Error when saving to: " + fullPath + "\n" + error);
    }
}

void FileDataHandler::ClearAllData() {
    const std::string fullPath = FullPath();
    DeleteIfThere(fullPath);
    for (const std::string& suffix : companionSuffixes_) DeleteIfThere(fullPath + suffix);
}

std::string FileDataHandler::CompanionPath(const std::string& suffix) {
    if (std::find(companionSuffixes_.begin(), companionSuffixes_.end(), suffix) == companionSuffixes_.end())
        companionSuffixes_.push_back(suffix);
    return FullPath() + suffix;
}

std::string FileDataHandler::EncryptDecrypt(std::string_view data) {
    std::string text(data);
    ScrambleInPlace(text);
    return text;
}
