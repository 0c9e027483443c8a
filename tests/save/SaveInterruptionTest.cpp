// Whatever stops a save half-way (a failing disk, the process killed), the next load finds the previous save
// or the new one, complete.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/save/GameDataJson.h"
#include "platform/base/Random.h"
#include "tests/save/SaveFolder.h"
#include "tests/storage/TestFileLayers.h"

namespace {

using test::StepLayer;

class SaveInterruptionTest : public test::SaveFolderTest {
protected:
    // A record of about 100 KB: several write calls, and a save that takes a few milliseconds.
    static GameData BigRecord(int money) {
        GameData data = RecordWithMoney(money);
        for (int v = 0; v < 30; ++v) {
            Video& video = data.videos.emplace_back("视频" + std::to_string(v), v, 1.5f, v % 5);
            for (int c = 0; c < 20; ++c) video.comments.emplace_back("这是一条很长的观众评论，内容" + std::to_string(c), "Zu用户1", 2);
        }
        return data;
    }

    // The saved record's money, after checking it is one of the two complete saves (given as JSON text).
    int LoadedMoney(const std::string& a, const std::string& b) {
        const std::optional<GameData> loaded = Handler(scramble_).Load();
        EXPECT_TRUE(loaded) << (ErrorLines().empty() ? "" : ErrorLines()[0]);
        if (!loaded) return -1;
        const std::string text = GameDataToJson(*loaded);
        EXPECT_TRUE(text == a || text == b);
        return loaded->money;
    }

    static constexpr size_t kWritePiece = 16 * 1024;

    bool scramble_ = true;
};

TEST_F(SaveInterruptionTest, ASaveFailingOrCutOffAtAnyStepKeepsTheOldOrTheNewSave) {
    const GameData oldSave = BigRecord(1), newSave = BigRecord(2);
    const std::string oldText = GameDataToJson(oldSave), newText = GameDataToJson(newSave);
    Handler(scramble_).Save(oldSave);
    StepLayer counter(StepLayer::Mode::Count, 0, kWritePiece);
    {
        engine::ScopedFileLayer scoped(counter);
        Handler(scramble_).Save(newSave);
    }
    const int steps = counter.steps();
    ASSERT_GE(steps, 8);

    for (const StepLayer::Mode mode : {StepLayer::Mode::FailOne, StepLayer::Mode::StopFrom}) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE((mode == StepLayer::Mode::FailOne ? "failing step " : "cut off at step ") + std::to_string(step));
            Handler(scramble_).Save(oldSave);
            engine::ClearLog();
            StepLayer layer(mode, step, kWritePiece);
            {
                engine::ScopedFileLayer scoped(layer);
                Handler(scramble_).Save(newSave);
            }
            ASSERT_EQ(ErrorLines().size(), 1u);
            EXPECT_EQ(ErrorLines()[0].rfind("Error when saving to: ", 0), 0u);
            engine::ClearLog();
            const int money = LoadedMoney(oldText, newText);
            EXPECT_EQ(money, step >= steps - 1 ? 2 : 1);  // replaced only by the rename
        }
    }
}

// A child process saves two records in turn and is killed at random moments; every load afterwards finds
// one of them complete.
TEST_F(SaveInterruptionTest, KillingTheProcessDuringSavesNeverLosesTheSave) {
    const GameData a = BigRecord(1), b = BigRecord(2);
    const std::string aText = GameDataToJson(a), bText = GameDataToJson(b);
    Handler(scramble_).Save(a);
    engine::SeededRandom random(99);
    int sawA = 0, sawB = 0, killedMidSave = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            FileDataHandler handler = Handler(scramble_);
            for (int i = 0;; ++i) handler.Save(i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int money = LoadedMoney(aText, bText);
        ASSERT_TRUE(money == 1 || money == 2);
        (money == 1 ? sawA : sawB)++;
        if (engine::Storage::Exists(PathOf("save.json.tmp"))) ++killedMidSave;
    }
    EXPECT_GT(killedMidSave, 0);  // the kills did land inside saves
    EXPECT_TRUE(ErrorLines().empty());
    EXPECT_FALSE(engine::Storage::Exists(PathOf("save.json.bad")));
    RecordProperty("loads of the first record", sawA);
    RecordProperty("loads of the second record", sawB);
    RecordProperty("kills inside a save", killedMidSave);
}

}  // namespace
