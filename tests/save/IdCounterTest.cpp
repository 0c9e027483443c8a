// ID counters from a save: raised above every stored ID, and never past the largest int.
#include <gtest/gtest.h>

#include <climits>

#include "core/save/IdCounter.h"

namespace {

// Runs CounterAbove over a table of saved counters and record lists, and steps AdvanceCounter onto
// the top of the int range, checking both the resulting number and the log, which is cleared
// before each case so earlier lines cannot count.
struct Record {
    int id = 0;
};

bool Logged(const std::string& prefix) {
    for (const engine::LogLine& line : engine::LogLines())
        if (line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(IdCounterTest, TheCounterRisesAboveEveryStoredIdButNotPastTheLargestInt) {
    const struct {
        int saved;
        std::vector<Record> records;
        int counter;
    } cases[] = {
        {3, {{0}, {1}, {2}}, 3},         {1, {{4}, {0}}, 5},
        {0, {{INT_MAX - 1}}, INT_MAX},   {0, {{INT_MAX}, {7}}, INT_MAX},
        {INT_MAX, {{INT_MAX}}, INT_MAX}, {INT_MIN, {}, INT_MIN},
    };
    engine::SetLogEcho(false);
    for (const auto& c : cases) {
        engine::ClearLog();
        EXPECT_EQ(CounterAbove(c.saved, c.records, &Record::id, "Who", "counter", "record"), c.counter)
            << c.saved;
        // A line is expected exactly when the counter had to change: saved 1 with IDs 4 and 0
        // gives 5 and a line, while saved 3 with IDs up to 2 stays 3 without one.
        EXPECT_EQ(Logged("Who: the saved counter"), c.counter != c.saved) << c.saved;
    }
}

TEST(IdCounterTest, AdvancingStopsAtTheLargestIntWithAnErrorLine) {
    engine::SetLogEcho(false);
    engine::ClearLog();
    int counter = INT_MAX - 1;
    AdvanceCounter(counter, "Who", "counter");
    EXPECT_EQ(counter, INT_MAX);
    EXPECT_FALSE(Logged("Who: the counter is at the largest int"));
    AdvanceCounter(counter, "Who", "counter");
    EXPECT_EQ(counter, INT_MAX);
    EXPECT_TRUE(Logged("Who: the counter is at the largest int"));
}

}  // namespace
