// The headless game stopped by a service manager or a script runner (SIGTERM, SIGINT) quits the normal
// way: it saves and exits with status 0, whether it waits for its script's next line or runs frames.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "core/save/GameDataJson.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

class QuitSignalTest : public ::testing::Test {
protected:
    // Starts the game reading its script from a pipe that stays open, so that it waits for more.
    void Start() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        const std::string out = folder.File("out.txt");
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string data = folder.File("data");
        const char* argv[] = {UPNEST_GAME_BINARY, "--headless", "--data-dir", data.c_str(), "--save-file", "game.save",
                              "--scramble", "off", "--script", "-", nullptr};
        ASSERT_EQ(posix_spawn(&pid, UPNEST_GAME_BINARY, &actions, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        script = fds[1];
    }
    void Send(const std::string& lines) { ASSERT_EQ(write(script, lines.data(), lines.size()), ssize_t(lines.size())); }
    // Sends the lines, then a dump, and waits until the dump is written: the game has run them all.
    void SendAndWait(const std::string& lines) {
        const std::string marker = folder.File("reached.json");
        Send(lines + "dump " + marker + "\n");
        while (!std::filesystem::exists(marker) && Running()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    bool Running() { return waitpid(pid, &status, WNOHANG) == 0; }
    // The exit status, or -1 for a game that a signal ended or that never stops (given up after a
    // minute, far beyond a quit's save, so that a game deaf to the signal fails instead of hanging).
    int ExitStatus() {
        for (int tries = 0; tries < 6000 && Running(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Running()) return -1;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::optional<GameData> Save() const {
        std::ifstream in(folder.File("data/game.save"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return GameDataFromJson(text);
    }
    void TearDown() override {
        if (pid > 0 && Running()) kill(pid, SIGKILL);
        if (pid > 0) waitpid(pid, &status, 0);
        if (script >= 0) close(script);
    }

    TempFolder folder;
    pid_t pid = 0;
    int status = 0;
    int script = -1;
};

TEST_F(QuitSignalTest, SigtermWhileWaitingForTheScriptSavesAndExitsZero) {
    Start();
    SendAndWait("wait 40\n");  // the battery loses a unit every 36 s
    ASSERT_TRUE(Running());
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/game.save"))) << "nothing saved the game yet";
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_EQ(ExitStatus(), 0);
    const std::optional<GameData> saved = Save();
    ASSERT_TRUE(saved) << "the save file is written";
    EXPECT_FLOAT_EQ(saved->currentPower, 99.0f);
}

TEST_F(QuitSignalTest, SigintDuringLongFramesStopsThemAndSaves) {
    Start();
    SendAndWait("frames 1\n");
    Send("frames 100000000\n");  // far longer than any test may run: only the signal ends it
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into the frames
    ASSERT_EQ(kill(pid, SIGINT), 0);
    EXPECT_EQ(ExitStatus(), 0);
    EXPECT_TRUE(Save()) << "the save file is written";
}

}  // namespace
