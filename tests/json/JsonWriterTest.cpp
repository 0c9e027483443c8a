/*
 * Checks the text the JSON writer makes from the test records, both against exact expected strings
 * and by reading it back with the JSON reader. Cases put one value into a default record, write
 * it, and then either look for the member's text or compare the value read back. Two helpers carry
 * that path for titles and for floats. Random cases extend the fixed tables, and the writer's
 * piecewise output is compared with the text written in one go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "tests/json/TestRecords.h"

namespace {

using engine::json::FromJson;
using engine::json::ToJson;
using test::Box;
using test::Leaf;

// The JSON text written for a record holding only `title`.
std::string TitleJson(const std::string& title) {
    Box box;
    box.title = title;
    const std::string json = ToJson(box);
    // The 9 skips the key with its quotes, colon and space. The value then runs to the first comma
    // followed by a line break; a title cannot end the search early, because a line break inside
    // it is written as an escape.
    const size_t start = json.find("\"title\": ") + 9;
    return json.substr(start, json.find(",\n", start) - start);
}

// The value passes through both writer and reader, so a mismatch here can come from either side.
float WrittenFloatBack(float value) {
    Box box;
    box.weight = value;
    return FromJson<Box>(ToJson(box))->weight;
}

TEST(JsonWriter, PrettyPrintsMembersInTableOrder) {
    Box box;
    box.id = -3;
    box.leaves = {Leaf{"a", 1, true}, Leaf{"b", 2, false}};
    box.flags.clear();
    EXPECT_EQ(ToJson(box),
              "{\n"
              "  \"id\": -3,\n"
              "  \"weight\": 2.5,\n"
              "  \"title\": \"fresh\",\n"
              "  \"flags\": [],\n"
              "  \"leaf\": {\n"
              "    \"label\": \"\",\n"
              "    \"count\": 7,\n"
              "    \"on\": false\n"
              "  },\n"
              "  \"leaves\": [\n"
              "    {\n"
              "      \"label\": \"a\",\n"
              "      \"count\": 1,\n"
              "      \"on\": true\n"
              "    },\n"
              "    {\n"
              "      \"label\": \"b\",\n"
              "      \"count\": 2,\n"
              "      \"on\": false\n"
              "    }\n"
              "  ]\n"
              "}");
    box.flags = {true, false};
    // A filled list puts each element on its own line, one level deeper than its key, while the
    // empty list above stays on the key's line as [].
    EXPECT_NE(ToJson(box).find("\"flags\": [\n    true,\n    false\n  ],"), std::string::npos);
}

TEST(JsonWriter, IndentsDeepRecordsFully) {
    const std::string json = ToJson(test::Nest<40>{});
    // Each level adds two spaces. The innermost record lies 40 levels down, so its member stands
    // at 2 * 41 = 82 spaces and its closing brace at 80. The comma follows because the enclosing
    // record still has its own depth to write.
    EXPECT_NE(json.find("\n" + std::string(82, ' ') + "\"depth\": 0\n" + std::string(80, ' ') + "},"),
              std::string::npos);
    EXPECT_EQ(FromJson<test::Nest<40>>(json)->inner.inner.depth, 38);
}

TEST(JsonWriter, EscapesOnlyWhatJsonRequires) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The slash, the tilde and byte 0x7f are copied as they are. The control-character text is
    // given an explicit length of 3, as its leading zero byte would otherwise end it at once.
    const Case cases[] = {
        {"plain /text/ ~\x7f", "\"plain /text/ ~\x7f\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"小窝的UP主", "\"小窝的UP主\""},
        {"emoji 🎉😀", "\"emoji 🎉😀\""},
        {"longer plain text first, then a \"quote\" past eight bytes",
         R"("longer plain text first, then a \"quote\" past eight bytes")"},
        {"中文中文中文中文\n中文", "\"中文中文中文中文\\n中文\""},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleJson(c.text), c.json) << c.text;
}

TEST(JsonWriter, ReplacesEachIllFormedByteSoTheTextStaysReadable) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string json;
    };
    // One replacement character stands for each bad byte, not for each bad sequence: the
    // three-byte surrogate gives three. The first literal is split after \xff because the b is a
    // hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"a\xff"
         "b",
         "\"a" + fffd + "b\""},
        {"\xe4\xb8", "\"" + fffd + fffd + "\""},             // cut-off character
        {"\xed\xa0\x80", "\"" + fffd + fffd + fffd + "\""},  // encoded surrogate half
        {"\xc0\xaf", "\"" + fffd + fffd + "\""},             // overlong '/'
        {"中文中文\x80中文中文", "\"中文中文" + fffd + "中文中文\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleJson(c.text), c.json);
        Box box;
        box.title = c.text;
        EXPECT_TRUE(FromJson<Box>(ToJson(box)));
    }
}

// Random text, mostly well-formed: the output is always well-formed, and well-formed text without characters
// to escape is copied unchanged (the fast paths skip nothing and let nothing through).
TEST(JsonWriter, TextOutputIsAlwaysWellFormed) {
    engine::SeededRandom random(7);
    const char* pieces[] = {"a",    "Zu",       "用户",         "🎉", "\"",      "\\", "\n",
                            "\xff", "\xe4\xb8", "\xed\xa0\x80", "é", "12345678"};
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        bool plain = true;
        for (int i = random.Range(0, 30); i > 0; --i) {
            const int piece = random.Range(0, 12);
            // These indexes are the pieces that are well-formed and need no escape, so the
            // condition must change together with the order of the table. One other piece makes
            // the whole text not plain.
            plain = plain && (piece < 4 || piece == 10 || piece == 11);
            text += pieces[piece];
        }
        const std::string json = TitleJson(text);
        ASSERT_TRUE(engine::utf8::IsValid(json)) << text;
        if (plain) {
            ASSERT_EQ(json, "\"" + text + "\"");
        }
    }
}

// Pieces of any size make the whole text, and each ends between two characters (so a scramble can work on
// them one at a time), also with texts longer than a piece and escapes at the seams.
TEST(JsonWriter, InPiecesTheTextIsTheSameAndSplitOnlyBetweenCharacters) {
    Box box;
    box.title = std::string(300, 'x') + "\"用户🎉\xff\n";
    for (int i = 0; i < 40; ++i)
        box.leaves.push_back(Leaf{"叶子🍃" + std::to_string(i) + "\t\\", i, i % 2 == 0});
    const std::string whole = ToJson(box);
    // The size is a target, not a hard limit: at 0 or 1 a four-byte emoji must still arrive in one
    // piece. Half the text must give several pieces, and 1 MiB, more than the whole text, exactly
    // one.
    for (size_t pieceBytes :
         {size_t{0}, size_t{1}, size_t{7}, size_t{100}, whole.size() / 2, size_t{1} << 20}) {
        std::string joined;
        int pieces = 0;
        engine::json::ToJsonInPieces(box, pieceBytes, [&](std::span<char> piece) {
            const std::string_view text(piece.data(), piece.size());
            EXPECT_TRUE(engine::utf8::IsValid(text)) << pieceBytes << ": " << text;
            // The characters are copied during the call, so the comparison does not depend on the
            // piece's memory afterwards.
            joined += text;
            ++pieces;
        });
        EXPECT_EQ(joined, whole) << pieceBytes;
        EXPECT_EQ(pieces == 1, pieceBytes > whole.size()) << pieceBytes;
    }
}

// The whole text is sized from a sample of a long list: elements far longer than the sampled ones must
// still be written in full.
TEST(JsonWriter, ALongListOfUnevenElementsIsWrittenWhole) {
    Box box;
    for (int i = 0; i < 1000; ++i) {
        // A sample taken from the first element in steps of 31 or 32 meets only one-letter labels,
        // while element 1, for example, has 2001 characters. A size estimated from such a sample
        // falls far below the real one.
        const bool shortOne = i % 31 == 0 || i % 32 == 0;
        box.leaves.push_back(Leaf{shortOne ? "a" : std::string(2000, 'z') + std::to_string(i), i, true});
    }
    const std::string whole = ToJson(box);
    std::string joined;
    engine::json::ToJsonInPieces(box, 4096,
                                 [&](std::span<char> piece) { joined.append(piece.data(), piece.size()); });
    EXPECT_EQ(whole, joined);
    // Equal outputs alone would not show that the text is complete, since both could stop at the
    // same place; a text cut short would not parse.
    const auto back = FromJson<Box>(whole);
    ASSERT_TRUE(back);
    EXPECT_EQ(ToJson(*back), whole);
}

TEST(JsonWriter, FloatsTakeTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* json;
    };
    // Covers the sign of negative zero, the smallest subnormal, the largest finite float, and
    // 2^24, which is written as plain digits. 1.00000012 loses its last digit because 1.0000001
    // already reads back as the same float.
    const Case cases[] = {
        {100.0f, "100"},
        {0.1f, "0.1"},
        {-0.0f, "-0"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.00000012f, "1.0000001"},
        {0.3f, "0.3"},
        {16777216.0f, "16777216"},
    };
    for (const Case& c : cases) {
        Box box;
        box.weight = c.value;
        // The comma and line break after the number make the match cover all of it, so 0.1
        // followed by further digits would fail.
        EXPECT_NE(ToJson(box).find(std::string("\"weight\": ") + c.json + ",\n"), std::string::npos)
            << c.json;
    }
    engine::SeededRandom random(11);
    for (int i = 0; i < 4000; ++i) {
        // Random bits rather than random values reach subnormals and extreme exponents too;
        // infinities and NaNs are skipped here, as they do not read back as themselves.
        const uint32_t bits = random.NextU32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const float back = WrittenFloatBack(value);
        // Comparing bytes also catches a lost sign on zero, which == would accept.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
}

// JSON has no notation for these values: NaN becomes 0, and an infinity becomes the largest finite
// float with its sign kept.
TEST(JsonWriter, NonFiniteFloatsBecomeReadableNumbers) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(WrittenFloatBack(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(WrittenFloatBack(kInf), std::numeric_limits<float>::max());
    EXPECT_EQ(WrittenFloatBack(-kInf), -std::numeric_limits<float>::max());
}

TEST(JsonWriter, IntegerExtremesRoundTrip) {
    // The minimum is the delicate one: its magnitude, 2147483648, does not fit in an int, so it
    // cannot simply be negated before its digits are written.
    for (int value : {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Box box;
        box.id = value;
        EXPECT_NE(ToJson(box).find("\"id\": " + std::to_string(value) + ",\n"), std::string::npos);
        EXPECT_EQ(FromJson<Box>(ToJson(box))->id, value);
    }
}

TEST(JsonWriter, SixtyFourBitIntegersRoundTripAndTheReaderKeepsTheirRange) {
    using test::Totals;
    for (int64_t value : {int64_t{0}, int64_t{1} << 31, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min()}) {
        Totals totals;
        totals.sum = value;
        EXPECT_NE(ToJson(totals).find("\"sum\": " + std::to_string(value) + ",\n"), std::string::npos);
        EXPECT_EQ(FromJson<Totals>(ToJson(totals))->sum, value);
    }
    // An exponent is accepted for an integer member as long as the value is whole; this one is
    // also beyond the 32-bit range.
    EXPECT_EQ(FromJson<Totals>(R"({"sum": 4e9})")->sum, 4000000000);
    // The first number is 2^63, one more than the largest 64-bit integer. The last, 4e9, is fine
    // for sum but refused for count, so the limit follows the member's type.
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {R"({"sum": 9223372036854775808})", "sum: outside the 64-bit integer range"},
        {R"({"sum": 9.3e18})", "sum: outside the 64-bit integer range"},
        {R"({"sum": 2.5})", "sum: expected an integer, found a fraction"},
        {R"({"count": 4e9})", "count: outside the 32-bit integer range"},
    };
    for (const auto& c : refused) {
        // A fresh string for each case keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_FALSE(FromJson<Totals>(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

}  // namespace
