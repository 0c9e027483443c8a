#include "core/save/FileDataHandler.h"

#include "core/save/GameDataJson.h"
#include "platform/base/Log.h"
#include "platform/json/Utf8.h"
#include "platform/storage/Storage.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// XORs one code point (`length` UTF-8 bytes at `s`, well-formed) with the code word, starting at `unit`.
// Only the low 7 bits of a unit change, so 1-, 2- and 3-byte characters keep their lead byte's class and
// can be patched in place; a 4-byte character is a surrogate pair and is decoded.
void ScrambleCharacter(unsigned char* s, size_t length, size_t& unit) {
    constexpr std::string_view kWord = FileDataHandler::EncryptionCodeWord;
    const auto key = [&]() { return static_cast<unsigned>(kWord[unit++ % kWord.size()]); };
    if (length == 1) {
        s[0] ^= static_cast<unsigned char>(key());
        return;
    }
    if (length < 4) {
        const unsigned k = key();
        s[length - 1] ^= static_cast<unsigned char>(k & 0x3F);
        s[length - 2] ^= static_cast<unsigned char>(k >> 6);
        return;
    }
    const unsigned codePoint = (s[0] & 0x07u) << 18 | (s[1] & 0x3Fu) << 12 | (s[2] & 0x3Fu) << 6 | (s[3] & 0x3Fu);
    const unsigned high = key();
    const unsigned low = key();
    const unsigned scrambled = (((codePoint - 0x10000) ^ (high << 10) ^ low) + 0x10000);
    s[0] = static_cast<unsigned char>(0xF0 | scrambled >> 18);
    s[1] = static_cast<unsigned char>(0x80 | (scrambled >> 12 & 0x3F));
    s[2] = static_cast<unsigned char>(0x80 | (scrambled >> 6 & 0x3F));
    s[3] = static_cast<unsigned char>(0x80 | (scrambled & 0x3F));
}

void ScrambleInPlace(std::string& text) {
    auto* s = reinterpret_cast<unsigned char*>(text.data());
    const size_t size = text.size();
    size_t unit = 0;
    for (size_t i = 0; i < size;) {
        const size_t length = engine::utf8::SequenceLength(s + i, size - i);
        if (length == 0) {
            ++unit;  // an ill-formed byte stays as it is
            ++i;
            continue;
        }
        ScrambleCharacter(s + i, length, unit);
        i += length;
    }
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

}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncrption)
    : dataDirPath(std::move(dataDirPath)), dataFileName(std::move(dataFileName)), useEncrption(useEncrption) {}

std::string FileDataHandler::FullPath() const { return engine::Storage::Join(dataDirPath, dataFileName); }

std::optional<GameData> FileDataHandler::Load() {
    const std::string fullPath = FullPath();
    if (!engine::Storage::Exists(fullPath)) return std::nullopt;
    std::string error;
    std::optional<GameData> data;
    if (std::optional<std::string> bytes = engine::Storage::ReadFile(fullPath, &error)) {
        DropByteOrderMark(*bytes);
        if (useEncrption) ScrambleInPlace(*bytes);
        data = GameDataFromJson(*bytes, &error);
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
    std::string text = GameDataToJson(data);
    if (useEncrption) ScrambleInPlace(text);
    if (!engine::Storage::WriteFileDurably(fullPath, text, &error)) {
        engine::LogError("Error when saving to: " + fullPath + "\n" + error);
    }
}

void FileDataHandler::ClearAllData() {
    const std::string fullPath = FullPath();
    std::string error;
    if (engine::Storage::Exists(fullPath) && !engine::Storage::Delete(fullPath, &error)) {
        engine::LogError("Error when deleting: " + fullPath + "\n" + error);
    }
}

std::string FileDataHandler::EncryptDecrypt(std::string_view data) {
    std::string text(data);
    ScrambleInPlace(text);
    return text;
}
