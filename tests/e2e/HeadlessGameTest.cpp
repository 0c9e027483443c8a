// The game binary run headless with scripts: what a player's save file goes through.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/GameDataJson.h"
#include "tests/support/TempFolder.h"

namespace {

// Starts the game binary as a separate process through the shell and judges it from outside: by
// its exit status, its captured output, the save file and the JSON dumps its script asks for. The
// usual path is WriteSave to plant a file, Play to run a script, then Read or Dump on what the run
// left behind. All of these share one temporary folder, and its data directory outlives each Play,
// so a second Play in a test is a second start of the game on the same save.
class HeadlessGameTest : public ::testing::Test {
protected:
    // status is the exit code, or -1 when the process did not exit normally, so a test for 0 also
    // catches a crash.
    struct Run {
        int status;
        std::string output;  // standard output and error
    };

    // Runs the game with `script` on standard input and the given extra arguments.
    Run Play(const std::string& script, const std::string& args = "--scramble off") {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game opens it.
        std::ofstream(folder.File("script.txt")) << script;
        // The order of the redirections matters: standard output goes to the file first and 2>&1
        // then follows it there. The other way round, error messages would miss out.txt. Each call
        // overwrites script.txt and out.txt but leaves the data directory alone.
        const std::string command = std::string(UPNEST_GAME_BINARY) + " --headless --data-dir " + folder.File("data") +
                                    " --save-file game.save " + args + " --script " + folder.File("script.txt") +
                                    " > " + folder.File("out.txt") + " 2>&1";
        const int raw = std::system(command.c_str());
        // std::system returns an encoded wait status, and WEXITSTATUS means something only if
        // WIFEXITED holds.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(folder.File("out.txt"))};
    }
    // A file that cannot be opened reads as an empty string, so a caller cannot tell a missing
    // file from an empty one. Binary mode keeps the bytes exact for the comparisons with saves.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string SavePath() const { return folder.File("data/game.save"); }
    void WriteSave(const std::string& bytes) {
        // An output stream creates no folders, and before the first Play the data directory may
        // not exist yet.
        std::system(("mkdir -p " + folder.File("data")).c_str());
        std::ofstream(SavePath(), std::ios::binary) << bytes;
    }
    // A dump that was never written reads as empty text, which is a parse error and fails here
    // under its name. The failure is not fatal, so the caller still goes on with the returned
    // document.
    rapidjson::Document Dump(const std::string& name) {
        rapidjson::Document d;
        const std::string text = Read(folder.File(name));
        d.Parse(text.c_str(), text.size());
        EXPECT_FALSE(d.HasParseError()) << name;
        return d;
    }
    // Ends in a newline so that it can be joined directly to further script commands.
    std::string DumpLine(const std::string& name) { return "dump " + folder.File(name) + "\n"; }

    TempFolder folder;
};

TEST_F(HeadlessGameTest, FreshStartWritesAPlainSaveFromMoneyToVideoId) {
    // The script has no save command, so the file read below is one the game wrote by itself.
    const Run run = Play("frames 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string text = Read(SavePath());
    // rfind with position 0 can match only at the very start, which makes it a "starts with" test.
    EXPECT_EQ(text.rfind("{\n  \"money\": 10,", 0), 0u) << text.substr(0, 60);
    const size_t last = text.rfind("\"videoID\": 0");
    ASSERT_NE(last, std::string::npos);
    // The searched text is 12 characters long, so last + 12 is just past the 0. Only spaces,
    // newlines and closing braces may follow; a comma before another member would be found.
    EXPECT_EQ(text.find_first_not_of(" \n}", last + 12), std::string::npos) << "videoID is the last member";
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST_F(HeadlessGameTest, ChineseTitleSurvivesALoadAndASave) {
    GameData data;
    data.upName = "小窝UP主";
    // The car emoji takes four bytes in UTF-8 and the Chinese characters three, so the title
    // covers both lengths.
    data.videos.emplace_back("第一次玩赛车游戏！🚗", 0, 2.5f, 3);
    data.videos[0].comments.emplace_back("前排围观", "路人甲", 3);
    data.videoID = 1;
    WriteSave(GameDataToJson(data));
    const Run run = Play("frames 2\nsave\n" + DumpLine("dump.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto loaded = GameDataFromJson(Read(SavePath()));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->videos.size(), 1u);
    EXPECT_EQ(loaded->videos[0].name, "第一次玩赛车游戏！🚗");
    EXPECT_EQ(loaded->videos[0].comments[0].text, "前排围观");
    EXPECT_EQ(loaded->upName, "小窝UP主");
    const auto dump = Dump("dump.json");
    EXPECT_STREQ(dump["save"]["videos"][0]["name"].GetString(), "第一次玩赛车游戏！🚗");
}

TEST_F(HeadlessGameTest, ScrambledSaveReadsBackOnlyWithScramblingOn) {
    ASSERT_EQ(Play("frames 1\n", "--scramble on").status, 0);
    const std::string scrambled = Read(SavePath());
    EXPECT_NE(scrambled.rfind("{", 0), 0u);
    EXPECT_FALSE(GameDataFromJson(scrambled)) << "not plain JSON";

    // This run must also leave the file byte for byte as it was, because the copy set aside by the
    // next run is compared with the bytes of the first.
    Run run = Play(DumpLine("on.json"), "--scramble on");
    EXPECT_EQ(run.output.find("Error when loading"), std::string::npos) << run.output;

    run = Play(DumpLine("off.json"), "--scramble off");
    EXPECT_NE(run.output.find("Error when loading from: "), std::string::npos) << run.output;
    EXPECT_EQ(Read(SavePath() + ".bad"), scrambled) << "kept aside, not overwritten";
    EXPECT_EQ(Dump("off.json")["save"]["money"].GetInt(), 10);
}

TEST_F(HeadlessGameTest, RestartDeletesTheFileAndQuittingWritesTheFreshGame) {
    GameData rich;
    rich.money = 5000;
    rich.days = 12;
    WriteSave(GameDataToJson(rich));
    const Run run = Play("frames 2\n" + DumpLine("before.json") + "restart\nframes 3\n" + DumpLine("after.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Dump("before.json")["save"]["money"].GetInt(), 5000);
    const auto after = Dump("after.json");
    EXPECT_EQ(after["save"]["money"].GetInt(), 10);
    EXPECT_EQ(after["save"]["days"].GetInt(), 0);
    // A clock that ran on from before the restart would also count the start-up frame and the two
    // scripted ones.
    EXPECT_LT(after["time"].GetDouble(), 0.1) << "the scene was reloaded";
    const auto saved = GameDataFromJson(Read(SavePath()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->money, 10);
}

TEST_F(HeadlessGameTest, DamagedSaveFilesStartFreshAndAreKeptAside) {
    // Each input breaks loading differently: 99999999999 is above the 32-bit maximum of
    // 2147483647, 1e400 is beyond a double, the bytes ff and fe never occur in UTF-8, and 100000
    // open brackets would strain a parser that recurses. An empty file counts as damaged too,
    // unlike an absent one, which starts without an error.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "this is not a save"},
        {"cut off", GameDataToJson(GameData()).substr(0, 120)},
        {"wrong type", "{\"money\": \"many\"}"},
        {"null", "{\"money\": null}"},
        {"out of range", "{\"money\": 99999999999}"},
        {"huge float", "{\"currentHunger\": 1e400}"},
        {"deep nesting", std::string(100000, '[')},
        {"invalid UTF-8", "{\"upName\": \"\xff\xfe\"}"},
        {"lone surrogate", "{\"upName\": \"\\ud800\"}"},
        {"empty", ""},
    };
    // The cases share one folder, so each must replace the .bad file left by the case before it.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteSave(bytes);
        const Run run = Play("frames 2\n" + DumpLine("dump.json"));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Error when loading from: "), std::string::npos) << run.output;
        EXPECT_EQ(Dump("dump.json")["save"]["money"].GetInt(), 10);
        EXPECT_EQ(Read(SavePath() + ".bad"), bytes);
        EXPECT_TRUE(GameDataFromJson(Read(SavePath()))) << "the next save is a good one";
    }
}

TEST_F(HeadlessGameTest, MissingMembersKeepTheirFreshValues) {
    // Unlike a member of the wrong type, which rejects the whole file, an unknown or absent member
    // is no error.
    WriteSave("{\"money\": 42, \"unknownMember\": [1, 2, 3]}");
    const Run run = Play(DumpLine("dump.json"));
    EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
    const auto dump = Dump("dump.json");
    EXPECT_EQ(dump["save"]["money"].GetInt(), 42);
    EXPECT_DOUBLE_EQ(dump["save"]["currentPower"].GetDouble(), 100.0);
    EXPECT_STREQ(dump["save"]["upName"].GetString(), "nullName");
}

TEST_F(HeadlessGameTest, ScriptErrorsStopWithStatusTwoNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\nfly away\n", "script.txt:2: unknown command 'fly'"},
        {"# comment\n\ntap NoSuchButton\n", "script.txt:3: unknown object 'NoSuchButton'"},
        {"wait soon\n", "script.txt:1: usage: wait SECONDS"},
        {"wait 1e300\n", "script.txt:1: usage: wait SECONDS"},  // more frames than 64 bits count
    };
    for (const auto& [script, message] : cases) {
        const Run run = Play(script);
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

// One app's window alone, driven as the game is; it loads and writes no save.
TEST_F(HeadlessGameTest, AnAppOnItsOwnRunsItsWindowAndWritesNoSave) {
    // The tap names no position, and the label reading 50% shows that it lands in the middle of
    // the slider.
    const Run run = Play("tap ScreenCanvas/SettingsWindow/Content/Volume/Slider\n"
                         "tree ScreenCanvas/SettingsWindow/Content/Volume/Value\n",
                         "--app Settings");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Value [on] RectTransform Text=\"50%\""), std::string::npos) << run.output;
    // Opens the file instead of using Read, which would return the same empty string for an empty
    // save.
    EXPECT_FALSE(std::ifstream(SavePath()).good());

    const Run unknown = Play("frames 1\n", "--app Notepad");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("upnest: no app Notepad (the apps: Lota, Riraz, Lr"), std::string::npos)
        << unknown.output;
}

TEST_F(HeadlessGameTest, DumpShowsPanelsCuesAndTheLog) {
    const Run run = Play(
        "key down escape\nframes 1\nkey up escape\nframes 1\n" + DumpLine("open.json") +
        "tap HUDCanvas/QuitGamePanel/Box/CancelButton\n" + DumpLine("closed.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto open = Dump("open.json");
    EXPECT_TRUE(open["quitPanels"]["quitGamePanel"].GetBool());
    EXPECT_FALSE(open["gameOver"]["active"].GetBool());
    EXPECT_FALSE(open["panels"]["infoPanel"]["active"].GetBool());
    EXPECT_EQ(open["cues"].MemberCount(), 20u);
    // One frame at start-up plus the two in the script make 3.
    EXPECT_EQ(open["frame"].GetInt(), 3) << "the first frame runs at start-up";
    EXPECT_TRUE(open["log"].IsArray());
    EXPECT_FALSE(Dump("closed.json")["quitPanels"]["quitGamePanel"].GetBool());
}

// The settings live in a file of their own: the next start and a restart keep them, the save does not
// carry them, and a damaged file gives the defaults.
TEST_F(HeadlessGameTest, SettingsAreKeptAcrossStartsAndRestartsInTheirOwnFile) {
    const std::string rows = "ScreenCanvas/SettingsWindow/Content/";
    const Run set = Play(
        "tap ScreenCanvas/Desktop/Icons/SettingsIcon\n"
        "tap " +
        rows +
        "Volume/Slider\n"
        "tap " +
        rows +
        "CloudQuality/Low\n"
        "restart\nframes 2\n" +
        DumpLine("restarted.json"));
    ASSERT_EQ(set.status, 0) << set.output;
    const auto restarted = Dump("restarted.json");
    // The tap lands on the slider through screen positions, so the value is only close to one
    // half.
    EXPECT_NEAR(restarted["settings"]["volume"].GetDouble(), 0.5, 0.01);
    // Checks the clouds themselves, so the kept setting must also have been applied again after
    // the reload.
    EXPECT_EQ(restarted["clouds"]["downSample"].GetInt(), 2);

    const Run next = Play(DumpLine("next.json"));
    ASSERT_EQ(next.status, 0) << next.output;
    const auto kept = Dump("next.json");
    EXPECT_NEAR(kept["settings"]["volume"].GetDouble(), 0.5, 0.01);
    // Low is stored as 1, while the default is 2, as the damaged file shows below.
    EXPECT_EQ(kept["settings"]["cloudQuality"].GetInt(), 1);
    EXPECT_STREQ(kept["clouds"]["quality"].GetString(), "low");
    EXPECT_EQ(kept["clouds"]["steps"][0].GetInt(), 30);
    EXPECT_EQ(Read(SavePath()).find("cloudQuality"), std::string::npos);

    // Cut off after the colon, so it is not valid JSON.
    std::ofstream(folder.File("data/settings.json"), std::ios::binary) << "{\"volume\": ";
    const Run damaged = Play(DumpLine("damaged.json"));
    ASSERT_EQ(damaged.status, 0) << damaged.output;
    const auto defaults = Dump("damaged.json");
    EXPECT_EQ(defaults["settings"]["volume"].GetDouble(), 1.0);
    EXPECT_EQ(defaults["settings"]["cloudQuality"].GetInt(), 2);
    EXPECT_NE(damaged.output.find("Settings: cannot read"), std::string::npos) << damaged.output;
}

// The game copied away from its cloud library (its packaged data beside it): one log line, no clouds.
TEST_F(HeadlessGameTest, WithoutItsCloudLibraryTheGameRunsWithoutClouds) {
    const std::filesystem::path game(UPNEST_GAME_BINARY), alone(folder.File("alone"));
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(game, alone / "upnest");
    std::filesystem::create_directory_symlink(game.parent_path() / "data", alone / "data");
    std::ofstream(folder.File("script.txt")) << "frames 2\n" << DumpLine("alone.json");
    // Play is tied to the built binary, so the command for the copy is put together here. Clearing
    // LD_LIBRARY_PATH keeps the loader from finding the library through the environment.
    const std::string command = "env -u LD_LIBRARY_PATH " + (alone / "upnest").string() + " --headless --data-dir " +
                                folder.File("data") + " --script " + folder.File("script.txt") + " > " +
                                folder.File("out.txt") + " 2>&1";
    const int raw = std::system(command.c_str());
    const std::string output = Read(folder.File("out.txt"));
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << output;
    const auto dump = Dump("alone.json");
    EXPECT_FALSE(dump["clouds"]["libraryLoaded"].GetBool());
    EXPECT_FALSE(dump["clouds"]["drawing"].GetBool());
    // The clouds stay active in the scene although nothing is drawn; only the library is absent.
    EXPECT_TRUE(dump["clouds"]["active"].GetBool());
    const std::string line = "the cloud library cannot be loaded";
    const size_t first = output.find(line);
    EXPECT_NE(first, std::string::npos) << output;
    // Searching from one past the first match finds a repeat. If there was no match, npos + 1
    // wraps to 0 and this search finds nothing either, so only the check above fails.
    EXPECT_EQ(output.find(line, first + 1), std::string::npos) << "once";
}

}  // namespace
