// Every character the game can show has a glyph in the font: the texts of the code (labels, messages),
// the authored records and the viewer comments are walked, character by character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/base/Utf8.h"
#include "platform/gfx/Font.h"

namespace {

namespace fs = std::filesystem;

// Where the game's texts live: its code and its authored content (the engine and the tools show none).
const char* const kTextFolders[] = {"core", "player", "laptop", "videosite", "scene", "assets/resources"};

// Every non-ASCII character of the file, with the first line it appears on.
std::map<char32_t, int> CharactersOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<char32_t, int> found;
    int line = 1;
    for (const char32_t c : engine::utf8::Decode(text.str())) {
        if (c == U'\n') ++line;
        if (c >= 0x80 && c != U'\uFFFD') found.emplace(c, line);
    }
    return found;
}

bool IsText(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".txt" || ext == ".json";
}

TEST(GlyphCoverage, EveryCharacterTheGameShowsIsInTheFont) {
    const auto font = engine::gfx::Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
    ASSERT_TRUE(font && font->HasGlyph(U'窝')) << "the CJK font is installed";
    std::set<char32_t> checked;
    size_t files = 0;
    for (const char* folder : kTextFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(UPNEST_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file() || !IsText(entry.path())) continue;
            ++files;
            for (const auto& [character, line] : CharactersOf(entry.path())) {
                if (!checked.insert(character).second) continue;
                EXPECT_TRUE(font->HasGlyph(character))
                    << "U+" << std::hex << static_cast<uint32_t>(character) << " in " << entry.path().string()
                    << ":" << std::dec << line;
            }
        }
    }
    EXPECT_GT(checked.size(), 300u) << "the walk found the game's Chinese texts (" << files << " files)";
}

}  // namespace
