/*
 * Writes records through FileDataHandler into a test folder and checks both directions: the bytes
 * a save leaves and what a load makes of given bytes. GameDataToJson supplies the expected text,
 * so the tests here compare whole files with it. PutFile plants bytes behind the handler's back,
 * and ExpectKeptAside checks what a failed load leaves behind. The log counts as a result too: it
 * is read after saves and loads, and cleared after each expected load failure so the next case
 * counts its own lines.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/save/FileDataHandler.h"
#include "core/save/GameDataJson.h"
#include "tests/save/SaveFolder.h"

namespace {

namespace Storage = engine::Storage;

class FileDataHandlerTest : public test::SaveFolderTest {
protected:
    // Binary mode keeps line breaks from being translated, so a later byte comparison sees exactly
    // what was passed in. An existing file of that name is replaced, but no folder is created.
    void PutFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }

    // A long game's text goes to the file in many pieces; plain or scrambled, the file is the one whole text.
    static GameData LongRecord() {
        GameData data = RecordWithMoney(6);
        for (int v = 0; v < 40; ++v) {
            // The reference stays valid while the comments are added because no other video is
            // appended until the next round.
            Video& video = data.videos.emplace_back("视频🎬" + std::to_string(v), v, 1.5f, v % 5);
            // 40 videos with 200 comments each give 8000 comments, and the quotes in each text
            // force escapes into the JSON.
            for (int c = 0; c < 200; ++c)
                video.comments.emplace_back("好看！😀\"转发\"" + std::to_string(c), "Zu用户", 3);
        }
        return data;
    }

    // Load() failed the way an unreadable file must: one error line naming the file and the kept copy, no
    // record, the bytes moved to "<name>.bad".
    void ExpectKeptAside(FileDataHandler& handler, const std::string& bytes, const std::string& reason = "") {
        // The load has to come first: it writes the error line and moves the file, which the
        // checks below look at.
        EXPECT_FALSE(handler.Load());
        const std::vector<std::string> errors = ErrorLines();
        // An assertion that ends the function, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        const std::string path = handler.FullPath();
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(errors[0].rfind("Error when loading from: " + path + "\n", 0), 0u) << errors[0];
        // With the default empty reason, find returns 0 and the check passes.
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as " + path + ".bad"), std::string::npos) << errors[0];
        EXPECT_FALSE(Storage::Exists(path));
        EXPECT_EQ(Storage::ReadFile(path + ".bad"), bytes);
        // Callers run this in loops; a line left over would make the next case count two errors.
        engine::ClearLog();
    }
};

TEST_F(FileDataHandlerTest, KeepsItsSettings) {
    const FileDataHandler handler("/data/dir", "slot/save.json", true);
    EXPECT_EQ(handler.dataDirPath, "/data/dir");
    EXPECT_EQ(handler.dataFileName, "slot/save.json");
    EXPECT_TRUE(handler.useEncrption);
    // The folder part inside the file name is kept, and one slash joins it to the data folder.
    EXPECT_EQ(handler.FullPath(), "/data/dir/slot/save.json");
}

TEST_F(FileDataHandlerTest, NoFileMeansNoRecordAndNoLogLine) {
    FileDataHandler handler = Handler(false);
    EXPECT_FALSE(handler.Load());
    // Looks at the whole log and not only at errors: a first start is a normal case and stays
    // silent.
    EXPECT_TRUE(engine::LogLines().empty());
}

TEST_F(FileDataHandlerTest, FirstSaveCreatesTheFoldersAndAPlainJsonFile) {
    FileDataHandler handler = Handler(false, "slots/first/save.json");
    GameData data = RecordWithMoney(77);
    data.videos.push_back(Video("中文标题🎬", 0, 2.5f, 1));
    handler.Save(data);
    EXPECT_TRUE(ErrorLines().empty());

    const std::string text = FileBytes("slots/first/save.json");
    EXPECT_EQ(text, GameDataToJson(data));
    EXPECT_EQ(text.rfind("{\n  \"money\": 77,\n", 0), 0u);
    // Exactly two spaces after the line break pick the record's own videoID, not the more deeply
    // indented one of the video, and the closing brace shows that it is the last member.
    EXPECT_NE(text.find("\n  \"videoID\": 0\n}"), std::string::npos);
    EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos);  // no byte-order mark

    const std::optional<GameData> back = handler.Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->videos.at(0).name, "中文标题🎬");
    // The text passes through a ".tmp" file, which must be gone once the save is done.
    EXPECT_FALSE(Storage::Exists(PathOf("slots/first/save.json.tmp")));
}

TEST_F(FileDataHandlerTest, ScrambledFileIsThePlainTextScrambled) {
    // The short and the long record must both equal the text scrambled in one go, so writing in
    // pieces may not change the scrambling. The second save also replaces the first one's file.
    for (const GameData& data : {RecordWithMoney(5), LongRecord()}) {
        FileDataHandler handler = Handler(true);
        handler.Save(data);
        const std::string bytes = FileBytes("save.json");
        EXPECT_NE(bytes, GameDataToJson(data));
        // The same function scrambles and unscrambles.
        EXPECT_EQ(FileDataHandler::EncryptDecrypt(bytes), GameDataToJson(data)) << data.videos.size();
        const std::optional<GameData> back = handler.Load();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->upName, data.upName);
        EXPECT_TRUE(ErrorLines().empty());
    }
}

TEST_F(FileDataHandlerTest, ALongGamesPlainFileIsTheWholeText) {
    const GameData data = LongRecord();
    // 3 x 256 x 1024 is 786432 bytes. If LongRecord is ever shortened below that, the test stops
    // here instead of passing without covering a text of several pieces.
    ASSERT_GT(GameDataToJson(data).size(), 3u * 256 * 1024) << "the record should span several pieces";
    Handler(false).Save(data);
    EXPECT_EQ(FileBytes("save.json"), GameDataToJson(data));
}

TEST_F(FileDataHandlerTest, ALongGameLoadsBackToTheSameRecordPlainOrScrambled) {
    GameData plain = RecordWithMoney(7);  // texts without escapes, as most saves have
    for (int v = 0; v < 40; ++v) {
        Video& video = plain.videos.emplace_back("视频🎬" + std::to_string(v), v, 1.5f, v % 5);
        for (int c = 0; c < 200; ++c)
            video.comments.emplace_back("好看！😀转发" + std::to_string(c), "Zu用户", 3);
    }
    // Four combinations share one save.json, each save replacing the one before. LongRecord
    // differs from the plain record by the quotes in its comments, which need escapes.
    for (const GameData& data : {plain, LongRecord()})
        for (bool scrambled : {false, true}) {
            FileDataHandler handler = Handler(scrambled);
            handler.Save(data);
            const std::optional<GameData> back = handler.Load();
            ASSERT_TRUE(back) << (scrambled ? "scrambled" : "plain");
            EXPECT_EQ(GameDataToJson(*back), GameDataToJson(data));
        }
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(FileDataHandlerTest, FileScrambledDifferentlyIsKeptAsideAndTheNextSaveWritesFresh) {
    for (const bool savedScrambled : {true, false}) {
        SCOPED_TRACE(savedScrambled ? "saved scrambled, read plain" : "saved plain, read scrambled");
        FileDataHandler writer = Handler(savedScrambled);
        writer.Save(RecordWithMoney(1));
        const std::string bytes = FileBytes("save.json");
        FileDataHandler reader = Handler(!savedScrambled);
        // Both directions end the same way, because unscrambling a plain text scrambles it.
        ExpectKeptAside(reader, bytes, "not valid JSON");

        reader.Save(GameData{});  // the game goes on from a fresh record
        // 10 is the money of a fresh record; the damaged file held 1.
        EXPECT_EQ(reader.Load()->money, 10);
        EXPECT_EQ(FileBytes("save.json.bad"), bytes);
        // Lets the second round start without a kept copy; replacing an older one has its own
        // test.
        Storage::Delete(PathOf("save.json.bad"));
    }
}

TEST_F(FileDataHandlerTest, AnOlderBadFileIsReplaced) {
    // Planted before the load, so moving the damaged file has to overwrite an existing target.
    PutFile("save.json.bad", "older damage");
    PutFile("save.json", "newer damage");
    FileDataHandler handler = Handler(false);
    ExpectKeptAside(handler, "newer damage");
}

TEST_F(FileDataHandlerTest, DamagedFilesGiveAnErrorLineAFreshStartAndAKeptCopy) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::string valid = GameDataToJson(RecordWithMoney(3));
    // The brackets are never closed, yet the expected reason is the depth: the reader must stop at
    // the limit, before it reaches the end of the text. The limit holds even under a name the
    // record doesn't have.
    const std::string deep = "{\"future\": " + std::string(100000, '[');
    std::string huge = "{\"money\": [";
    for (int i = 0; i < 200000; ++i) huge += "1,";
    huge += "1]}";
    // Each reason names the member where there is one. 4294967296 is 2 to the 32nd and would wrap
    // to 0 if merely cut to 32 bits; 1e400 is beyond even a double; \xc3 opens a two-byte UTF-8
    // sequence that \x28 can't continue.
    const Case cases[] = {
        {"not JSON", "这不是存档", "not valid JSON at byte 0"},
        {"empty", "", "The document is empty"},
        {"cut off", valid.substr(0, valid.size() / 2), "not valid JSON"},
        {"wrong type", R"({"money": "lots"})", "money: expected an integer, found text"},
        {"null", R"({"upName": null})", "upName: expected text, found null"},
        {"int out of range", R"({"days": 4294967296})", "days: outside the 32-bit integer range"},
        {"float out of range", R"({"currentPower": 1e400})", "Number too big"},
        {"deep nesting", deep, "future: nested deeper than 256 levels"},
        {"huge array", huge, "money: expected an integer, found an array"},
        {"invalid UTF-8", "{\"upName\": \"\xc3\x28\"}", "upName: text is not well-formed UTF-8"},
        {"lone surrogate", R"({"upName": "\ud800"})", "surrogate"},
        {"wrong element", R"({"videos": [{"comments": [{"level": 1.5}]}]})",
         "videos[0].comments[0].level: expected an integer, found a fraction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's load moved save.json away, so each case plants its own, and from the
        // second case on the kept copy replaces an older one.
        PutFile("save.json", c.bytes);
        FileDataHandler handler = Handler(false);
        ExpectKeptAside(handler, c.bytes, c.reason);
    }
}

TEST_F(FileDataHandlerTest, AByteOrderMarkIsHonoured) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string json = GameDataToJson(RecordWithMoney(12));
    PutFile("plain.json", bom + json);
    // The mark stands in front of the scrambled bytes and is not scrambled itself, so it has to
    // come off before unscrambling.
    PutFile("scrambled.json", bom + FileDataHandler::EncryptDecrypt(json));
    EXPECT_EQ(Handler(false, "plain.json").Load()->money, 12);
    EXPECT_EQ(Handler(true, "scrambled.json").Load()->money, 12);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(FileDataHandlerTest, SaveWhoseFolderCannotBeCreatedLogsAndLeavesTheRest) {
    PutFile("occupied", "a file where a folder should go");
    // "occupied" is a file, so no folder "sub" can be made below it.
    FileDataHandler handler(PathOf("occupied/sub"), "save.json", false);
    handler.Save(GameData{});
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error when saving to: " + PathOf("occupied/sub/save.json") + "\n", 0), 0u)
        << errors[0];
    EXPECT_EQ(FileBytes("occupied"), "a file where a folder should go");
}

TEST_F(FileDataHandlerTest, SaveOverAFolderFailsWithoutHarm) {
    // A folder that isn't empty takes the save file's place, so the finished text can't be put
    // there.
    ASSERT_TRUE(Storage::CreateFolders(PathOf("save.json/inside")));
    Handler(false).Save(GameData{});
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error when saving to: " + PathOf("save.json") + "\n", 0), 0u);
    EXPECT_TRUE(Storage::Exists(PathOf("save.json/inside")));
    // A failed save must clean up its temporary file as well.
    EXPECT_FALSE(Storage::Exists(PathOf("save.json.tmp")));
}

TEST_F(FileDataHandlerTest, ClearAllDataDeletesTheFile) {
    FileDataHandler handler = Handler(true);
    handler.ClearAllData();  // nothing there: nothing happens
    handler.Save(RecordWithMoney(9));
    ASSERT_TRUE(Storage::Exists(handler.FullPath()));
    handler.ClearAllData();
    EXPECT_FALSE(Storage::Exists(handler.FullPath()));
    EXPECT_FALSE(handler.Load());
    // Covers all the steps above: clearing with no file, saving, clearing, and loading after the
    // clear leave no line.
    EXPECT_TRUE(engine::LogLines().empty());
}

}  // namespace
