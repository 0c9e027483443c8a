/*
 * Checks the UTF-8 helpers at the edges of the encoding: the length of one sequence, the validity
 * of a text, and decoding, cleaning and shortening that do not split a character.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, SequenceLengthFollowsTheUnicodeTable) {
    struct Case {
        std::string bytes;
        size_t length;
    };
    // The entries sit on both sides of the limits: e0 9f bf would be an overlong U+07FF, f4 8f bf
    // bf is U+10FFFF, the last code point, and f4 90 80 80 is one past it. Sequences cut short
    // also give 0.
    const Case cases[] = {
        {"\x7f", 1},
        {"\xc2\x80", 2},          {"\xdf\xbf", 2},          {"\xc1\xbf", 0},  // overlong
        {"\xe0\xa0\x80", 3},      {"\xe0\x9f\xbf", 0},      {"\xed\x9f\xbf", 3},
        {"\xed\xa0\x80", 0},      {"\xef\xbf\xbf", 3},      // surrogate half; U+FFFF
        {"\xf0\x90\x80\x80", 4},  {"\xf0\x8f\xbf\xbf", 0},  {"\xf4\x8f\xbf\xbf", 4},
        {"\xf4\x90\x80\x80", 0},  {"\xf5\x80\x80\x80", 0},  {"\x80", 0},
        {"\xe4\xb8", 0},          {"\xe4\x41\x80", 0},      {"\xf0\x9f\x8e", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::utf8::SequenceLength(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()),
                  c.length)
            << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, IsValidChecksEveryByte) {
    EXPECT_TRUE(engine::utf8::IsValid(""));
    EXPECT_TRUE(engine::utf8::IsValid("plain ASCII longer than eight bytes, 中文 and 🎉 too"));
    // The bad byte follows 35 ASCII bytes, so a check that stops early would miss it.
    EXPECT_FALSE(engine::utf8::IsValid("plain ASCII longer than eight bytes\xff"));
    EXPECT_FALSE(engine::utf8::IsValid("\xed\xb0\x80 after"));
}

TEST(Utf8, DecodeSanitizeAndTruncateKeepWholeCharacters) {
    EXPECT_EQ(engine::utf8::Decode("a中🎉"), std::u32string(U"a中🎉"));
    // Each of the three bad bytes becomes its own U+FFFD. The literal is split because "\xb8b"
    // would read as one escape.
    EXPECT_EQ(engine::utf8::Decode("a\xff\xe4\xb8" "b"), std::u32string(U"a\uFFFD\uFFFD\uFFFDb"));
    EXPECT_EQ(engine::utf8::Sanitize("小\xff窝\xed\xa0\x80"), "小窝");
    EXPECT_EQ(engine::utf8::Truncate("UP小窝🎉", 3), "UP小");
    // A limit of 0 means no limit.
    EXPECT_EQ(engine::utf8::Truncate("UP小窝", 0), "UP小窝");
}

}  // namespace
