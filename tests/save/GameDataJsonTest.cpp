/*
 * Writes records as JSON, reads them back and checks that nothing changes on the way. Most
 * comparisons go through GameDataToJson: two records count as equal when their texts are. A member
 * dropped by the writer would escape that, so one test pins the member names and another compares
 * values directly. FilledRecord supplies extreme values and texts that need escapes, PlainRecord
 * texts without them. Replaced and Compact restyle the written text, which both GameDataFromJson
 * and GameDataFromJsonBuffer must read as the same record.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstring>
#include <limits>

#include "core/save/GameDataJson.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// RapidJSON keeps members in the order they were parsed, so the result shows the order in the text
// too. The value must be an object.
std::vector<std::string> MemberNames(const rapidjson::Value& object) {
    std::vector<std::string> names;
    for (const auto& member : object.GetObject()) names.emplace_back(member.name.GetString());
    return names;
}

// Every array gets at least one element, because the name test looks into element 0 of each, and
// the values sit where a conversion would first lose something.
GameData FilledRecord() {
    GameData data;
    data.money = kMax;
    // 17 is the last index of the 18 flags a fresh record has.
    data.productsBought[3] = data.productsBought[17] = true;
    data.gamesBought[4] = true;
    data.prizesUnlocked[1] = true;
    data.outdoorFoodEaten[0] = true;
    data.upName = "小窝UP主";
    // 1.00000012f is the next float above 1, so writing too few digits would turn it into 1.
    Video video("我的第一个视频 🎮🎉", 7, 1.00000012f, 4);
    video.views = kMax;
    video.likes = kMin;
    video.coins = -1;
    video.collections = 123;
    video.newIncome = 456;
    video.comments.emplace_back("好看！\"引号\" \\ 斜杠", "Zu用户42", 3);
    static constexpr char kControl[] = "控制\x01\x1f\t\n字符\0末尾";
    // The explicit length keeps the NUL inside the text, and the - 1 drops only the literal's own
    // terminator. Built from the bare pointer, the string would end before the last two
    // characters.
    video.comments.emplace_back(std::string(kControl, sizeof kControl - 1), "UP", 6);
    video.comments.back().isUp = true;
    data.videos.push_back(video);
    // An empty name and a zero score must survive as well.
    data.videos.push_back(Video("", 8, 0.0f, 0));
    data.packages.emplace_back(18, "10万粉丝奖牌");
    data.gameFiles.emplace_back(kMin, -1, kMax);
    data.rawVideos.emplace_back(2, 3, 4, 99.99999f);
    data.days = 3650;
    data.fansCount = kMax;
    data.incomeSoFar = kMax;
    data.gameFileID = 1;
    data.rawVideoID = 3;
    data.currentHunger = 0.1f;
    // The largest finite float; the power below is the smallest one above zero, which a reader
    // that flushes tiny values would turn into 0.
    data.currentStamina = 3.4028235e38f;
    data.currentPower = 1e-45f;
    data.videoID = 9;
    return data;
}

// Compares the bytes, so even a difference in the last bit shows, and 0 and -0 count as different.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(GameDataJson, MembersHaveTheSaveFileNamesAndOrder) {
    rapidjson::Document doc;
    const std::string json = GameDataToJson(FilledRecord());
    doc.Parse(json.data(), json.size());
    // Stops here on bad JSON, since the lookups below need a parsed object.
    ASSERT_FALSE(doc.HasParseError());
    EXPECT_EQ(MemberNames(doc),
              (std::vector<std::string>{
                  "money", "productsBought", "gamesBought", "prizesUnlocked", "outdoorFoodEaten", "upName",
                  "videos", "packages", "days", "fansCount", "incomeSoFar", "gameFiles", "rawVideos",
                  "gameFileID", "rawVideoID", "currentHunger", "currentStamina", "currentPower", "videoID"}));
    EXPECT_EQ(MemberNames(doc["videos"][0]),
              (std::vector<std::string>{"videoID", "name", "views", "likes", "coins", "comments",
                                        "collections", "newIncome", "growthScore", "gameSpriteNum"}));
    EXPECT_EQ(MemberNames(doc["videos"][0]["comments"][0]),
              (std::vector<std::string>{"text", "name", "level", "isUp"}));
    EXPECT_EQ(MemberNames(doc["packages"][0]), (std::vector<std::string>{"packageId", "packageName"}));
    EXPECT_EQ(MemberNames(doc["gameFiles"][0]), (std::vector<std::string>{"fileID", "gameNum", "gameScore"}));
    EXPECT_EQ(MemberNames(doc["rawVideos"][0]),
              (std::vector<std::string>{"rawVideoID", "gameNum", "gameScore", "editScore"}));
    // Index 3 is one of the flags FilledRecord sets; the rest checks that values are written as
    // their JSON types and not as text.
    EXPECT_TRUE(doc["productsBought"].IsArray() && doc["productsBought"][3].IsTrue());
    EXPECT_TRUE(doc["money"].IsInt() && doc["currentHunger"].IsNumber() && doc["upName"].IsString());
}

TEST(GameDataJson, EveryValueSurvivesAWriteAndARead) {
    const GameData data = FilledRecord();
    const std::string json = GameDataToJson(data);
    std::string error;
    const std::optional<GameData> back = GameDataFromJson(json, &error);
    ASSERT_TRUE(back) << error;
    // One comparison covers every member that is written; the checks below guard against a value
    // being wrong in both texts.
    EXPECT_EQ(GameDataToJson(*back), json);  // and a second save is byte-identical

    EXPECT_EQ(back->money, kMax);
    EXPECT_EQ(back->productsBought, data.productsBought);
    EXPECT_EQ(back->upName, "小窝UP主");
    ASSERT_EQ(back->videos.size(), 2u);
    const Video& video = back->videos[0];
    EXPECT_EQ(video.name, "我的第一个视频 🎮🎉");
    EXPECT_EQ(video.likes, kMin);
    EXPECT_TRUE(SameBits(video.growthScore, 1.00000012f));
    ASSERT_EQ(video.comments.size(), 2u);
    EXPECT_EQ(video.comments[0].text, "好看！\"引号\" \\ 斜杠");
    // Compared with the original string, not a literal, because a literal would end at the NUL.
    EXPECT_EQ(video.comments[1].text, data.videos[0].comments[1].text);  // control characters and a NUL
    EXPECT_TRUE(video.comments[1].isUp);
    EXPECT_EQ(back->packages[0].packageName, "10万粉丝奖牌");
    EXPECT_EQ(back->gameFiles[0].fileID, kMin);
    EXPECT_TRUE(SameBits(back->rawVideos[0].editScore, 99.99999f));
    EXPECT_TRUE(SameBits(back->currentHunger, 0.1f));
    EXPECT_TRUE(SameBits(back->currentStamina, 3.4028235e38f));
    EXPECT_TRUE(SameBits(back->currentPower, 1e-45f));
    EXPECT_EQ(back->videoID, 9);
}

// A record whose texts need no escapes, as most saves are: the loader's quickest way reads it.
GameData PlainRecord() {
    GameData data;
    data.money = kMax;
    data.upName = "小窝UP主";
    for (int v = 0; v < 3; ++v) {
        // The scores are 0, 2.5 and 5.
        Video& video = data.videos.emplace_back("视频🎬" + std::to_string(v), v, 2.5f * v, v);
        // Counts up from the lowest int, so the addition can't overflow.
        video.views = kMin + v;
        for (int c = 0; c < 4; ++c) video.comments.emplace_back("好看！😀" + std::to_string(c), "Zu用户", c);
    }
    data.rawVideos.emplace_back(2, 3, 4, 99.99999f);
    data.days = 3650;
    data.currentPower = 1e-45f;
    return data;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. Turning "\n" into "\r\n" at position 0
    // continues at 2; starting at 0 again would find the same line break forever. The text
    // searched for must not be empty, as it would match at every step.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The pretty text with every line's indentation taken out (no text holds a raw line break).
std::string Compact(const std::string& pretty) {
    std::string compact;
    bool lineStart = false;
    // Drops line breaks and the spaces that follow them up to the first other character. "{\n
    // \"money\": 77" becomes "{\"money\": 77", while spaces after a colon or inside a text stay.
    for (char c : pretty) {
        if (c == '\n')
            lineStart = true;
        else if (!(lineStart && c == ' ')) {
            lineStart = false;
            compact += c;
        }
    }
    return compact;
}

// What a save looks like does not matter, only what it says: any JSON whitespace, escapes and number
// forms read back to the record the game wrote, through the string reader and the file buffer's reader.
TEST(GameDataJson, AnyWhitespaceEscapeAndNumberFormReadsBackToTheSameRecord) {
    using Variant = std::string (*)(const std::string&);
    // Each variant is a plain function pointer, so the lambdas can't capture anything. The texts
    // they search for must match what GameDataToJson writes for the sample records: where one
    // isn't found, the text stays as it was and the variant tests nothing new. The tab variant
    // replaces every pair of spaces, so no sample text may contain one.
    const std::pair<const char*, Variant> variants[] = {
        {"as written", [](const std::string& t) { return t; }},
        {"compact", Compact},
        {"tabs and CRLF",
         [](const std::string& t) { return Replaced(Replaced(t, "\n", "\r\n"), "  ", "\t"); }},
        {"spaces around",
         [](const std::string& t) { return " \n" + Replaced(t, "\": ", "\" :  ") + " \t\r\n"; }},
        {"escaped texts",
         [](const std::string& t) {
             // The doubled backslashes put JSON escapes into the text. The emoji lies above U+FFFF
             // and therefore takes a surrogate pair.
             return Replaced(Replaced(t, "小窝", "\\u5c0f\\u7a9d"), "😀", "\\ud83d\\ude00");
         }},
        {"escaped names", [](const std::string& t) { return Replaced(t, "\"views\"", "\"vi\\u0065ws\""); }},
        {"number forms",
         [](const std::string& t) {
             // A whole number may be written with a fraction or an exponent: 3.65e3 is 3650. The
             // highest int with ".0" must not be rounded through a float, which would make it
             // 2147483648. The hunger form applies only to a record that still has 100, not to
             // FilledRecord with its 0.1.
             return Replaced(Replaced(Replaced(t, "\"days\": 3650", "\"days\": 3.65e3"),
                                      "\"money\": 2147483647", "\"money\": 2147483647.0"),
                             "\"currentHunger\": 100", "\"currentHunger\": 1E+2");
         }},
    };
    for (const GameData& record : {PlainRecord(), FilledRecord()}) {
        const std::string json = GameDataToJson(record);
        for (const auto& [name, variant] : variants) {
            const std::string text = variant(json);
            std::string buffer;
            // Reserving first and then assigning a copy leaves the spare room behind the text that
            // the buffer reader is given; a string constructed as a copy might have none.
            buffer.reserve(text.size() + kSaveTextSpareCapacity);
            buffer = text;
            std::string error;
            const std::optional<GameData> fromText = GameDataFromJson(text, &error);
            ASSERT_TRUE(fromText) << name << ": " << error;
            // Compared with the game's own text, not with the restyled one that was read.
            EXPECT_EQ(GameDataToJson(*fromText), json) << name;
            const std::optional<GameData> fromBuffer = GameDataFromJsonBuffer(buffer, &error);
            ASSERT_TRUE(fromBuffer) << name << ": " << error;
            EXPECT_EQ(GameDataToJson(*fromBuffer), json) << name;
        }
    }
}

TEST(GameDataJson, FlagArraysAreReadAtTheLengthFound) {
    const std::optional<GameData> shorter = GameDataFromJson(R"({"productsBought": [true, false, true]})");
    ASSERT_TRUE(shorter);
    // The three flags found replace the fresh record's 18; they are not laid over them.
    EXPECT_EQ(shorter->productsBought, (std::vector<bool>{true, false, true}));
    std::string thirty = "{\"productsBought\": [true";
    // One true and 29 false make 30 flags, more than the fresh 18.
    for (int i = 1; i < 30; ++i) thirty += ", false";
    const std::optional<GameData> longer = GameDataFromJson(thirty + "]}");
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->productsBought.size(), 30u);
    EXPECT_TRUE(longer->productsBought[0]);
}

TEST(GameDataJson, MissingMembersKeepTheirFreshValues) {
    // An object without members is a valid record.
    const std::optional<GameData> empty = GameDataFromJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(GameDataToJson(*empty), GameDataToJson(GameData{}));

    // Leaves out members at all three depths: in the record, in a video and in a comment.
    const std::optional<GameData> partial = GameDataFromJson(
        R"({"money": 55, "videos": [{"name": "只有标题", "comments": [{"text": "只有内容"}]}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->money, 55);
    EXPECT_EQ(partial->upName, "nullName");
    EXPECT_EQ(partial->currentPower, 100.0f);
    EXPECT_EQ(partial->productsBought, std::vector<bool>(18, false));
    ASSERT_EQ(partial->videos.size(), 1u);
    EXPECT_EQ(partial->videos[0].name, "只有标题");
    EXPECT_EQ(partial->videos[0].views, 0);
    EXPECT_EQ(partial->videos[0].gameSpriteNum, 0);
    // at() throws if the comment was lost, so the test fails instead of reading past the end.
    const Comment& comment = partial->videos[0].comments.at(0);
    EXPECT_EQ(comment.text, "只有内容");
    EXPECT_EQ(comment.name, "");
    // A comment's fresh level is 1, so a missing member must not simply be read as zero.
    EXPECT_EQ(comment.level, 1);
    EXPECT_FALSE(comment.isUp);
}

}  // namespace
