// The channel's history beside the save on disk: written at every day change, read back by the next run,
// started afresh (with an error line, the save untouched) when missing or damaged, deleted by a restart, and
// never left half-written.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/storage/Storage.h"
#include "tests/storage/TestFileLayers.h"
#include "tests/support/GameFixture.h"
#include "videosite/ChannelHistory.h"
#include "videosite/ZodadivoManager.h"

namespace {

// Drives day changes in a launched game and compares the history in memory with the file beside
// the save. Several tests quit and launch again, because only a new start shows what is read back,
// and they change the files between two runs. The last test launches no game: it uses
// ChannelHistory alone and swaps the file layer to break one write at each of its steps. Fans and
// days are static on ZodadivoManager, so the tests set and read them without the site pointer.
class ChannelHistoryTest : public GameFixture {
protected:
    // Every launch makes a new manager, so the pointer is looked up again here and one kept from
    // an earlier run must not be used.
    void LaunchSite() {
        Launch();
        site = Find<ZodadivoManager>();
        ASSERT_TRUE(site);
    }
    void Relaunch() {
        Quit();
        LaunchSite();
    }
    // Day changes of a channel with one video of that many views and income, and that many fans.
    void DayChanges(int count) {
        for (int i = 0; i < count; ++i) {
            // The count rises before NextDay, so the day being recorded already includes the 100
            // new fans.
            ZodadivoManager::fansCount += 100;
            site->NextDay();
        }
    }
    std::string HistoryPath() const { return SavePath() + ChannelHistory::kFileSuffix; }
    std::string HistoryBytes() const { return engine::Storage::ReadFile(HistoryPath()).value_or("<none>"); }
    void WriteHistory(const std::string& bytes) const {
        ASSERT_TRUE(engine::Storage::WriteFileDurably(HistoryPath(), bytes));
    }
    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::LogLines())
            if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    ZodadivoManager* site = nullptr;
};

TEST_F(ChannelHistoryTest, EveryDayChangeIsOnDiskAndTheNextRunReadsItBack) {
    LaunchSite();
    EXPECT_TRUE(site->history.days().empty());
    for (int id : {0, 1}) {
        site->videos.emplace_back("视频", id, 2.0f, 1);
        site->videos.back().views = 1'500'000'000;  // together past the int range
    }
    // The videos added by hand took the IDs 0 and 1, so the next free ID is moved past them, as
    // two uploads would have left it.
    site->videoID = 2;
    DayChanges(3);
    ASSERT_EQ(site->history.days().size(), 3u);
    const std::vector<ChannelDay> recorded = site->history.days();
    EXPECT_EQ(recorded[0].day, 1);
    EXPECT_EQ(recorded[2].day, 3);
    EXPECT_EQ(recorded[2].fans, ZodadivoManager::fansCount);
    EXPECT_GT(recorded[2].views, int64_t{3'000'000'000}) << "summed in 64 bits";
    EXPECT_EQ(recorded[2].income, site->ChannelTotals().income);
    EXPECT_NE(HistoryBytes().find("\"day\": 3"), std::string::npos) << HistoryBytes();

    Relaunch();
    EXPECT_EQ(site->history.days(), recorded);
    // The message is evaluated only when the check fails, and then there is a line at index 0.
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines()[0];
}

TEST_F(ChannelHistoryTest, AMissingOrDamagedHistoryStartsAgainAndLeavesTheSaveAlone) {
    LaunchSite();
    DayChanges(2);
    const std::string whole = HistoryBytes();
    Quit();
    const std::string save = ReadSave();
    const struct {
        const char* what;
        std::string bytes;  // empty: no file
        bool logged;
    } cases[] = {
        {"missing", "", false},
        {"garbage", "\x01\xff not json at all", true},
        {"truncated", whole.substr(0, whole.size() / 2), true},
        {"wrong types", R"({"days": [{"day": "one"}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the row before has to go first, since the row with empty bytes writes
        // nothing over it.
        engine::Storage::Delete(HistoryPath());
        if (!c.bytes.empty()) WriteHistory(c.bytes);
        // Drops the lines of earlier launches, so the count below covers this one alone.
        engine::ClearLog();
        LaunchSite();
        EXPECT_TRUE(site->history.days().empty());
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            // rfind from position 0 can match only at the start, so this tests for a prefix and
            // leaves the rest of the line free.
            EXPECT_EQ(errors[0].rfind("ChannelHistory: cannot read " + HistoryPath(), 0), 0u) << errors[0];
        }
        EXPECT_EQ(ReadSave(), save) << "the save is not touched";
        EXPECT_EQ(ZodadivoManager::days, 2) << "the channel is loaded as saved";
        Quit();
        EXPECT_EQ(ReadSave(), save);
    }
    // The save still holds two days, so the new history begins at day 3; the lost days 1 and 2 are
    // not made up.
    LaunchSite();
    DayChanges(1);
    ASSERT_EQ(site->history.days().size(), 1u) << "the next day change writes a new history";
    EXPECT_EQ(site->history.days()[0].day, 3);
}

// The history file holds days 1 to 3 while the save is back at day 0. If those days were kept, the
// next day change would record a second day 1.
TEST_F(ChannelHistoryTest, DaysTheSaveDoesNotHaveAreDropped) {
    LaunchSite();
    DayChanges(3);
    Quit();
    WriteSave("{}");  // a fresh record: day 0
    LaunchSite();
    EXPECT_TRUE(site->history.days().empty());
    DayChanges(1);
    ASSERT_EQ(site->history.days().size(), 1u);
    EXPECT_EQ(site->history.days()[0].day, 1) << "day 1 comes once";
}

TEST_F(ChannelHistoryTest, TheGameOverRestartDeletesTheHistoryWithTheSave) {
    LaunchSite();
    DayChanges(2);
    ASSERT_TRUE(engine::Storage::Exists(HistoryPath()));
    Run("restart");
    EXPECT_FALSE(engine::Storage::Exists(HistoryPath()));
    Run("frames 2");  // the scene reloads
    // The reload replaces the scene's objects, so the manager is looked up again before anything
    // is read from it.
    site = Find<ZodadivoManager>();
    ASSERT_TRUE(site);
    EXPECT_EQ(ZodadivoManager::days, 0);
    EXPECT_TRUE(site->history.days().empty());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ChannelHistoryTest, TheStatisticsPageShowsTheNoteUntilTheFirstDayChangeThenEveryDay) {
    LaunchSite();
    site->SetName("小窝UP");
    if (site->enterNamePanel) site->enterNamePanel->SetActive(false);
    Run("sit");
    Run("tap ScreenCanvas/Desktop/Icons/ZodadivoIcon");
    Run("tap ScreenCanvas/ZodadivoWindow/Content/TopBar/StatsTab");
    rapidjson::Document shown = DumpSection("site");
    ASSERT_STREQ(shown["page"].GetString(), "StatsPage");
    EXPECT_TRUE(shown["stats"]["note"].GetBool());
    EXPECT_STREQ(shown["stats"]["plots"][1]["latest"].GetString(), "");

    // Two day changes add 100 each, giving 12,600 fans, which is 1.26 ten-thousands and rounds to
    // the 1.3 expected below.
    ZodadivoManager::fansCount = 12400;
    DayChanges(2);  // while the page is shown
    Run("frames 1");
    shown = DumpSection("site");
    EXPECT_FALSE(shown["stats"]["note"].GetBool());
    EXPECT_EQ(shown["stats"]["days"].Size(), 2u);
    const rapidjson::Value& fans = shown["stats"]["plots"][0];
    EXPECT_STREQ(fans["title"].GetString(), "粉丝");
    EXPECT_STREQ(fans["latest"].GetString(), "1.3万") << "12600 fans, as the site writes counts";
    EXPECT_STREQ(fans["firstDay"].GetString(), "第1天");
    EXPECT_STREQ(fans["lastDay"].GetString(), "第2天");
    EXPECT_EQ(fans["points"].GetInt(), 2);
}

// Whatever stops a write (a failing disk, the process killed), the file holds the old history or the new
// one, whole.
TEST_F(ChannelHistoryTest, AWriteFailingOrStoppedAtAnyStepLeavesTheOldHistoryWhole) {
    const std::string path = data_.File("cut.history");
    ChannelHistory history;
    history.Load(path, 0);
    for (int day = 1; day <= 40; ++day) history.RecordDay({day, day * 10, day * 1000, day});
    const std::string old = engine::Storage::ReadFile(path).value();
    // A first write under a counting layer finds how many file steps one RecordDay takes, so the
    // loops below reach each step without a fixed number.
    test::StepLayer counter(test::StepLayer::Mode::Count, 0, 256);
    {
        engine::ScopedFileLayer scoped(counter);
        ChannelHistory probe;
        probe.Load(path, 40);
        probe.RecordDay({41, 410, 41000, 41});
    }
    ASSERT_GE(counter.steps(), 6);
    // The counting run wrote day 41, so the 40-day file is put back before the first cut.
    engine::Storage::WriteFileDurably(path, old);
    for (const auto mode : {test::StepLayer::Mode::FailOne, test::StepLayer::Mode::StopFrom}) {
        for (int step = 0; step < counter.steps(); ++step) {
            SCOPED_TRACE((mode == test::StepLayer::Mode::FailOne ? "failing step " : "stopped at step ") +
                         std::to_string(step));
            // A stopped write can leave its temporary file behind; removing it gives every step
            // the same start.
            engine::Storage::Delete(engine::Storage::TemporaryPathFor(path));
            ChannelHistory cut;
            // Loaded before the layer is in place, so that only the write of day 41 is disturbed.
            cut.Load(path, 40);
            {
                test::StepLayer layer(mode, step, 256);
                engine::ScopedFileLayer scoped(layer);
                cut.RecordDay({41, 410, 41000, 41});
            }
            ChannelHistory reread;
            // Read through the normal layer again, and with 41 as the save's day: with 40, a day
            // 41 that did reach the disk would be dropped and the new file would pass for the old
            // one.
            reread.Load(path, 41);
            const size_t days = reread.days().size();
            EXPECT_TRUE(days == 40 || days == 41) << days;
            // Both outcomes are allowed, as a step may also fail after the new file is in place. A
            // history of 40 days must match the old bytes exactly; one of 41 is replaced by the
            // old file for the next step.
            if (days == 40) {
                EXPECT_EQ(engine::Storage::ReadFile(path).value(), old);
            } else {
                engine::Storage::WriteFileDurably(path, old);
            }
        }
    }
}

}  // namespace
