/*
 * Checks the JSON reader on the Box and Leaf records: what it accepts, what it leaves alone and
 * how it words its refusals. Most tests parse a text into a new Box with FromJson, while ReadInto
 * fills a Box that already has values. Expected results come from literal values or from writing
 * the record back with ToJson, so the round-trip checks depend on the writer as well. The last
 * tests feed one reader many texts in turn, then cut and damage a valid text to see that each
 * failure is reported in an orderly way.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "tests/json/TestRecords.h"

namespace {

using engine::json::FromJson;
using engine::json::ReadInto;
using engine::json::ToJson;
using test::Box;
using test::Leaf;

// The title mixes quotes, Chinese and an emoji, so a round trip has to pass through escaping and
// multi-byte text. The second leaf sets its count to 0, which differs from the default of 7, so a
// value lost on the way would show.
Box FullBox() {
    Box box;
    box.id = 42;
    box.weight = 0.3f;
    box.title = "标题 \"quoted\" 🎉";
    box.flags = {false, true, true};
    box.leaf = {"inner", -5, true};
    box.leaves = {Leaf{"a", 1, true}, Leaf{"", 0, false}};
    return box;
}

// The fields compared one by one give readable failures; the comparison of the written JSON then
// covers the rest, including leaf and leaves.
void ExpectSame(const Box& a, const Box& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(ToJson(a), ToJson(b));
}

TEST(JsonReader, ReadsWhatTheWriterWrote) {
    const Box box = FullBox();
    const std::optional<Box> back = FromJson<Box>(ToJson(box));
    ASSERT_TRUE(back);
    ExpectSame(*back, box);
    EXPECT_EQ(back->leaves.size(), 2u);
    EXPECT_EQ(back->leaf.count, -5);
}

TEST(JsonReader, AcceptsAnyWhitespaceEscapeAndNumberForm) {
    const char* text =
        " \t\r\n{\"title\":\"\\u4e2d\\u6587\\ud83c\\udf89\\/\\n\",\"id\":1e3,\"weight\":5,"
        "\"leaf\":{\"count\":25.0E-1e0}}";
    std::string error;
    // 25.0E-1e0 is not a number: the text must be rejected, not half read.
    EXPECT_FALSE(FromJson<Box>(text, &error));
    const std::optional<Box> box = FromJson<Box>(
        " \t\r\n{\"title\":\"\\u4e2d\\u6587\\ud83c\\udf89\\/"
        "\\n\",\"id\":1e3,\"weight\":5,\"leaf\":{\"count\":-0}}  \n",
        &error);
    ASSERT_TRUE(box) << error;
    EXPECT_EQ(box->title, "中文🎉/\n");
    EXPECT_EQ(box->id, 1000);
    EXPECT_EQ(box->weight, 5.0f);
    EXPECT_EQ(box->leaf.count, 0);

    struct Number {
        const char* json;
        int integer;
    };
    // A number counts as an integer by its value, not its spelling: 2.5e1 is 25 and is accepted.
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    for (const Number& n : {Number{"1000.0", 1000}, Number{"2.5e1", 25}, Number{"2147483647", 2147483647},
                            Number{"-2147483648", -2147483647 - 1}, Number{"-0.0", 0}}) {
        const std::optional<Box> read = FromJson<Box>(std::string("{\"id\": ") + n.json + "}", &error);
        ASSERT_TRUE(read) << n.json << ": " << error;
        EXPECT_EQ(read->id, n.integer);
    }
    // 1e-50 lies below the smallest float and becomes 0. Numbers too large for a float are refused
    // instead, as the table of errors further down expects.
    EXPECT_EQ(FromJson<Box>("{\"weight\": 1e-50}")->weight, 0.0f);  // underflows to zero: fine
    EXPECT_EQ(FromJson<Box>("{\"weight\": -1.5E+2}")->weight, -150.0f);
}

TEST(JsonReader, MissingMembersKeepTheirValues) {
    const std::optional<Box> fresh = FromJson<Box>("{}");
    ASSERT_TRUE(fresh);
    ExpectSame(*fresh, Box{});

    Box box = FullBox();
    // ReadInto changes only the members that the text names. A list it names is replaced as a
    // whole, not merged element by element: the first leaf gets the default count of 7, not the 1
    // that FullBox gave it.
    ASSERT_TRUE(ReadInto(R"({"id": 9, "leaves": [{"label": "only"}, {}]})", box));
    EXPECT_EQ(box.id, 9);
    EXPECT_EQ(box.title, FullBox().title);
    EXPECT_EQ(box.leaf.label, "inner");
    ASSERT_EQ(box.leaves.size(), 2u);
    EXPECT_EQ(box.leaves[0].label, "only");
    EXPECT_EQ(box.leaves[0].count, 7);  // a new element starts default-constructed
    EXPECT_EQ(box.leaves[1].label, "");
}

TEST(JsonReader, SkipsUnknownMembersWhateverTheyHold) {
    // Unknown members come before, between and inside known ones, so the reader must resume at the
    // right depth after each skip. 1.5e300 would not fit a float but passes, since a skipped value
    // has no field to fit. "flagsToo" begins like "flags" and must not be taken for it.
    const char* text = R"({
        "future": {"a": [1, 2, {"b": null, "c": [[], {}]}], "d": "text"},
        "id": 3,
        "leaves": [{"extra": [true, false, "x", 1.5e300], "count": 4}],
        "more": -12.5e-3, "flagsToo": [null]
    })";
    std::string error;
    const std::optional<Box> box = FromJson<Box>(text, &error);
    ASSERT_TRUE(box) << error;
    EXPECT_EQ(box->id, 3);
    ASSERT_EQ(box->leaves.size(), 1u);
    EXPECT_EQ(box->leaves[0].count, 4);
}

TEST(JsonReader, TheLastOfRepeatedMembersWinsAndListsAreReplaced) {
    const std::optional<Box> box =
        FromJson<Box>(R"({"id": 1, "id": 2, "flags": [true], "flags": [false, false, false],
                          "leaves": [{}, {}], "leaves": [{"count": 5}]})");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->id, 2);
    EXPECT_EQ(box->flags, (std::vector<bool>{false, false, false}));
    // A second list that was appended to the first would leave three leaves here, and four flags
    // above.
    ASSERT_EQ(box->leaves.size(), 1u);
    EXPECT_EQ(box->leaves[0].count, 5);
}

TEST(JsonReader, ListsAndFlagArraysTakeTheLengthFound) {
    // There is no fixed limit on a list: 200000 entries must all arrive.
    std::string text = "{\"flags\": [";
    for (int i = 0; i < 200000; ++i) text += i ? ",true" : "true";
    text += "]}";
    const std::optional<Box> box = FromJson<Box>(text);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->flags.size(), 200000u);
}

// Errors come in two forms. Text that is not JSON is reported by byte offset, while a value that
// does not suit its field is reported by its path, such as leaves[1].count.
TEST(JsonReader, RejectsEverythingElseWithTheReasonAndThePlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The brackets are balanced, so the depth alone is what makes this text unacceptable.
    const std::string deepArray =
        "{\"unknown\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string deepObject;
    // These objects are never closed, so the depth limit has to be reported before the parser
    // reaches the missing end. Without a limit, 100000 levels could exhaust the stack of a
    // recursive reader.
    for (int i = 0; i < 100000; ++i) deepObject += "{\"a\":";
    std::string hugeScalar = "{\"id\": [";
    // A list of more than a million elements stands where an integer belongs; the error must still
    // name the id and the array.
    for (int i = 0; i < 1000000; ++i) hugeScalar += "0,";
    hugeScalar += "0]}";
    // In {"id": 1 the text ends after eight characters, hence byte 8. 1e39 fits a double but not a
    // float, so it fails at its field, while 1e400 does not even fit a double and fails in the
    // parser at byte 11, where the number starts. The case with a NUL gives its length, 5, because
    // the literal would otherwise end at the NUL.
    const Case cases[] = {
        {"", "not valid JSON at byte 0: The document is empty."},
        {"hello", "not valid JSON at byte 0: Invalid value."},
        {R"({"id": 1)", "not valid JSON at byte 8: Missing a comma or '}' after an object member."},
        {"{} x", "not valid JSON at byte 3: The document root must not be followed by other values."},
        {std::string("{}\0{}", 5), "not valid JSON at byte 2: a NUL character"},
        {"[]", "top level: expected an object, found an array"},
        {"5", "top level: expected an object, found a number"},
        {"null", "top level: expected an object, found null"},
        {R"({"id": "1"})", "id: expected an integer, found text"},
        {R"({"id": true})", "id: expected an integer, found true"},
        {R"({"id": null})", "id: expected an integer, found null"},
        {R"({"id": {}})", "id: expected an integer, found an object"},
        {hugeScalar, "id: expected an integer, found an array"},
        {R"({"title": 5})", "title: expected text, found a number"},
        {R"({"title": null})", "title: expected text, found null"},
        {R"({"weight": "heavy"})", "weight: expected a number, found text"},
        {R"({"flags": "yes"})", "flags: expected an array of true/false, found text"},
        {R"({"flags": [true, 1]})", "flags[1]: expected true or false, found a number"},
        {R"({"flags": [null]})", "flags[0]: expected true or false, found null"},
        {R"({"flags": [[]]})", "flags[0]: expected true or false, found an array"},
        {R"({"leaf": 5})", "leaf: expected an object, found a number"},
        {R"({"leaf": []})", "leaf: expected an object, found an array"},
        {R"({"leaf": {"on": 1}})", "leaf.on: expected true or false, found a number"},
        {R"({"leaves": {}})", "leaves: expected an array of objects, found an object"},
        {R"({"leaves": [{}, 5]})", "leaves[1]: expected an object, found a number"},
        {R"({"leaves": [{}, {"count": "x"}]})", "leaves[1].count: expected an integer, found text"},
        {R"({"id": 2147483648})", "id: outside the 32-bit integer range"},
        {R"({"id": -2147483649})", "id: outside the 32-bit integer range"},
        {R"({"id": 1e10})", "id: outside the 32-bit integer range"},
        {R"({"id": 99999999999999999999999})", "id: outside the 32-bit integer range"},
        {R"({"id": 1.5})", "id: expected an integer, found a fraction"},
        {R"({"weight": 1e39})", "weight: outside the float range"},
        {R"({"weight": -1e39})", "weight: outside the float range"},
        {R"({"weight": 1e400})", "not valid JSON at byte 11: Number too big to be stored in double."},
        {R"({"weight": NaN})", "not valid JSON at byte 11: Invalid value."},
        {R"({"weight": Infinity})", "not valid JSON at byte 11: Invalid value."},
        {deepArray, "unknown: nested deeper than 256 levels"},
        {deepObject, "nested deeper than 256 levels"},
        {"{\"title\": \"\xff\"}", "title: text is not well-formed UTF-8"},
        {"{\"title\": \"\xe4\xb8\"}", "title: text is not well-formed UTF-8"},
        {"{\"title\": \"\xc0\xaf\"}", "title: text is not well-formed UTF-8"},
        {"{\"title\": \"\xed\xa0\x80\"}", "title: text is not well-formed UTF-8"},
        {"{\"ti\xfftle\": 1}", "a member name is not well-formed UTF-8"},
        {"{\"unknown\": [\"\xf8\"]}", "unknown: text is not well-formed UTF-8"},
        {"{\"id\": 1\xc3\xa9}", "not valid JSON at byte 8: Missing a comma or '}' after an object member."},
        {R"({"title": "\udc00"})", "title: text is not well-formed UTF-8"},
        {R"({"title": "\ud800"})", "not valid JSON at byte 11: The surrogate pair in string is invalid."},
        {R"({"title": "\ud800x"})", "not valid JSON at byte 11: The surrogate pair in string is invalid."},
        {"\xEF\xBB\xBF{}", "not valid JSON at byte 0: Invalid value."},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FromJson<Box>(c.text, &error)) << c.error;
        // The expected text only has to occur somewhere in the message, so the message may say
        // more around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
    }
}

// One reader kept across texts of any size, good and bad, reads each as a reader of its own does.
TEST(JsonReader, AKeptReaderReadsEachTextAsAFreshOneDoes) {
    Box big = FullBox();
    for (int i = 0; i < 3000; ++i) big.leaves.push_back(Leaf{"叶" + std::to_string(i), i, i % 3 == 0});
    const std::string bigText = ToJson(big), smallText = ToJson(FullBox());
    std::string padded;
    // Reserving first and assigning afterwards keeps the spare room behind the text; a string
    // built as a copy of smallText need not have any. This gives the loop a buffer with
    // kSpareCapacity to spare beside the others.
    padded.reserve(smallText.size() + engine::json::kSpareCapacity);
    padded = smallText;
    const std::string wrongType = R"({"leaves": [{"count": "7"}]})", cut = R"({"id": 1)", empty = "{}";
    engine::json::KeptReader kept;
    // Held by pointer: a copy would lose the padded buffer's spare capacity.
    const std::string* texts[] = {&bigText, &wrongType, &padded, &cut, &bigText, &empty};
    for (const std::string* each : texts) {
        const std::string& text = *each;
        std::string keptError, freshError;
        const auto fromKept = engine::json::FromJsonBuffer<Box>(text, kept, &keptError);
        const auto fromFresh = engine::json::FromJsonBuffer<Box>(text, &freshError);
        ASSERT_EQ(fromKept.has_value(), fromFresh.has_value()) << text;
        EXPECT_EQ(keptError, freshError);
        // Both results are present or both are missing by now, since the ASSERT above stops the
        // test otherwise, so checking one is enough.
        if (fromKept) EXPECT_EQ(ToJson(*fromKept), ToJson(*fromFresh));
    }
    EXPECT_EQ(ToJson(*engine::json::FromJsonBuffer<Box>(bigText, kept)), bigText);
}

// Every cut of a valid text, and random damage to it, fails cleanly or reads: never a crash (the sanitizer
// build runs this).
TEST(JsonReader, SurvivesEveryCutAndRandomDamage) {
    const std::string text = ToJson(FullBox());
    // The loop stops one byte short of the whole text. Each shorter piece lacks the closing brace
    // of the outer object, so none of them may be accepted.
    for (size_t size = 0; size < text.size(); ++size) {
        ASSERT_FALSE(FromJson<Box>(std::string_view(text).substr(0, size))) << size;
    }
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    engine::SeededRandom random(3);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = text;
        // The index below needs Range to leave out its upper bound, which makes this one to three
        // bytes per round. Bytes are overwritten, never added or removed, so the length stays the
        // same.
        for (int i = random.Range(1, 4); i > 0; --i) {
            damaged[static_cast<size_t>(random.Range(0, static_cast<int>(damaged.size())))] =
                static_cast<char>(random.Range(0, 256));
        }
        std::string error;
        // Damage can leave a text that is still valid, for example a changed letter in the title,
        // so success is accepted. A refusal must come with a message.
        if (!FromJson<Box>(damaged, &error)) {
            ASSERT_FALSE(error.empty());
        }
    }
}

}  // namespace
