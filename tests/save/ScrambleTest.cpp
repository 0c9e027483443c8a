// The scramble transform works on UTF-8 bytes but must equal the XOR of UTF-16 code units.
#include <gtest/gtest.h>

#include "core/save/FileDataHandler.h"
#include "platform/base/Random.h"

namespace {

// Reference: decode to UTF-16, XOR unit i with the code word's unit i % 6, encode back. Valid UTF-8 only.
std::u16string ToUtf16(std::string_view s) {
    std::u16string units;
    for (size_t i = 0; i < s.size();) {
        // Low six bits of the k-th byte after the lead. Nothing checks the end of the text, so a
        // character cut short would read past it.
        const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]) & 0x3Fu; };
        const unsigned lead = static_cast<unsigned char>(s[i]);
        unsigned cp;
        size_t length;
        // The lead byte gives the length and the top bits; shifts bind tighter than |. For 中,
        // bytes E4 B8 AD, this is 0x4 << 12 | 0x38 << 6 | 0x2D = 0x4E2D.
        if (lead < 0x80) cp = lead, length = 1;
        else if (lead < 0xE0) cp = (lead & 0x1Fu) << 6 | b(1), length = 2;
        else if (lead < 0xF0) cp = (lead & 0x0Fu) << 12 | b(1) << 6 | b(2), length = 3;
        else cp = (lead & 0x07u) << 18 | b(1) << 12 | b(2) << 6 | b(3), length = 4;
        // Code points past 0xFFFF take two units. For 🎉, U+1F389, the remainder is 0xF389: its
        // upper bits 0x3C give 0xD83C and its lower ten bits 0x389 give 0xDF89.
        if (cp >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
        i += length;
    }
    return units;
}

std::string ToUtf8(const std::u16string& units) {
    std::string s;
    for (size_t i = 0; i < units.size(); ++i) {
        unsigned cp = units[i];
        // ++i consumes the second unit of the pair, so a first half must be followed by its
        // partner. Scrambling keeps that true: letters are below 0x80 and change only the low
        // seven bits, which leaves each half in its own range.
        if (cp >= 0xD800 && cp < 0xDC00) cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | cp >> 6);
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | cp >> 12);
            s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | cp >> 18);
            s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return s;
}

std::string ReferenceScramble(std::string_view text) {
    std::u16string units = ToUtf16(text);
    // The index counts units, so a four-byte character moves the code word on by two.
    for (size_t i = 0; i < units.size(); ++i) units[i] ^= FileDataHandler::EncryptionCodeWord[i % 6];
    return ToUtf8(units);
}

TEST(Scramble, CodeWordIsSixLowercaseLetters) {
    // The reference indexes with i % 6, so another length would make it read wrongly or ignore
    // letters.
    ASSERT_EQ(FileDataHandler::EncryptionCodeWord.size(), 6u);
    for (char c : FileDataHandler::EncryptionCodeWord) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST(Scramble, EqualsTheXorOfUtf16Units) {
    const std::string texts[] = {
        "",
        "{\n  \"money\": 10,",
        "中文标题：小窝",
        "é ß ü ƒ ω",                       // two-byte characters
        "🎉😀𝄞 a🎮b",                      // four-byte characters: two units each, shifting the index
        std::string("NUL\0inside\x01\x7f", 13),
        "xiaowo",                           // each unit equals its code unit: all NUL
        "\xef\xbf\xbf\xee\x80\x80\xe0\xa0\x80\xed\x9f\xbf\xf4\x8f\xbf\xbf\xf0\x90\x80\x80",  // range edges
    };
    for (const std::string& text : texts) {
        const std::string scrambled = FileDataHandler::EncryptDecrypt(text);
        EXPECT_EQ(scrambled, ReferenceScramble(text)) << text;
        // Sizes match because the UTF-8 length limits 0x80, 0x800 and 0x10000 are multiples of
        // 0x80, and changing the low seven bits crosses none of them.
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(FileDataHandler::EncryptDecrypt(scrambled), text);
    }
    // A fixed expected result that does not depend on the reference code above.
    EXPECT_EQ(FileDataHandler::EncryptDecrypt("xiaowo"), std::string(6, '\0'));
}

TEST(Scramble, TwiceGivesBackAnyBytes) {
    engine::SeededRandom random(5);
    for (int round = 0; round < 500; ++round) {
        std::string bytes;
        // Random bytes are mostly not valid UTF-8, which the reference cannot decode, so only the
        // round trip is checked. The fixed seed makes a failure repeatable.
        for (int i = random.Range(0, 64); i > 0; --i) bytes += static_cast<char>(random.Range(0, 256));
        ASSERT_EQ(FileDataHandler::EncryptDecrypt(FileDataHandler::EncryptDecrypt(bytes)), bytes);
    }
}

}  // namespace
