// The daily growth step: replayed draws with hand-worked results, saturation in a long game, and the real
// seeded source over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/save/Video.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tests/videosite/GrowthScript.h"
#include "videosite/Comments.h"
#include "videosite/ZodadivoManager.h"

namespace {

// The video has ID 0 and cover 0. The held comments only set the count, which decides whether
// growth treats the video as crowded; their text differs from what the replayed draws produce.
Video MakeVideo(int views, float growthScore, int commentsHeld) {
    Video video("视频", 0, growthScore, 0);
    video.views = views;
    video.comments.assign(commentsHeld, Comment("旧评论", "我"));
    return video;
}

// Growth reads and writes static state, the comment presets and the channel's fan count, which
// would otherwise leak from one test into the next. Both are set before each test and cleared
// after it. Replayed tests then grow a video through GrowReplayed, while seeded ones call Grow
// directly.
class GrowthTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each growth logs a line, and the seeded tests grow videos thousands of times.
        engine::SetLogEcho(false);
        engine::ClearLog();
        Comments::commentsPresets = kPresets;
        ZodadivoManager::fansCount = 0;
    }
    void TearDown() override {
        Comments::commentsPresets.clear();
        ZodadivoManager::fansCount = 0;
    }

    // Grows the video once on the scripted draws; every scripted draw must be used.
    void GrowReplayed(Video& video, const Day& day, int newComments) {
        ReplayRandom random;
        // Whether the day counts as crowded depends on the comments held before the step, so this
        // is worked out before Grow adds any. With 199 held the normal draws are scripted, with
        // 200 the crowded one.
        ScriptDay(random, day, video.comments.size() >= 200, newComments);
        {
            // The inner block puts the former source back before the leftover draws are counted
            // and before random is destroyed.
            engine::Random::ScopedSource replay(random);
            video.Grow();
        }
        // A leftover draw means that Grow skipped a step the script expected, even if the totals
        // happen to agree.
        EXPECT_EQ(random.Remaining(), 0u) << "scripted draws left unused";
    }
};

// One day's step: the state before it, the scripted draws, and the state after it.
struct GrowthCase {
    const char* what;
    int views;
    float growthScore;
    int fans;
    int commentsHeld;
    Day day;
    // Likes, coins and collections start at 0, so those columns are the day's gain, whereas views
    // and fans are running totals.
    int viewsAfter, likes, coins, collections, newIncome, newComments, fansAfter;
    // The line gives the fans before the step but the views after it: the first case logs
    // fansCount:0 with view:2, although the step ends with 2 fans.
    const char* logLine;
};

// Worked by hand: pull = trunc(r1 V + r2 G m); reached = pull when 5F >= V + 1, else 0;
// added = max(trunc(ratio reached), floor); 1 - 0.95f = 0.050000012 and 1 - 0.8f = 0.19999999 in floats.
// Columns: what; views, score, fans, comments held; draws; views, likes, coins, collections, income,
// new comments and fans after the step; the log line.
// clang-format off
const GrowthCase kCases[] = {
    {"no fans: the floor draw only, at most 2 fans", 0, 100, 0, 0,
     {.viewFloor = 2, .fanRate = 0.18f, .extraFans = 2},
     2, 0, 0, 0, 0, 0, 2, "fansCount:0, view:2, addedview:2, growthRatio:1, income:0"},
    // likes 0.125 x 1000, coins trunc(62.5), base trunc(0.125 + 0.496 + 0.625) = 1, faded below 1.
    {"the first day adds G x m", 0, 1000, 1, 0, {.viewFloor = 3},
     1000, 125, 62, 125, 0, 2, 126, "fansCount:1, view:1000, addedview:1000, growthRatio:1, income:0"},
    // pull trunc(62.4375 + 1000) = 1062, ratio 1 - 999 / 1e7 x 0.95, 1062 x 0.9999051 = 1061.9.
    {"5 x fans = views + 1 grows fully", 999, 1000, 200, 0, {},
     2060, 132, 66, 132, 1, 2, 332,
     "fansCount:200, view:2060, addedview:1061, growthRatio:0.9999051, income:1"},
    {"5 x fans = views stalls at the floor", 1000, 1000, 200, 0, {.viewFloor = 3},
     1003, 0, 0, 0, 0, 0, 200, "fansCount:200, view:1003, addedview:3, growthRatio:0.999905, income:0"},
    // pull 625 + 1 = 626, x 0.050000012 = 31.3.
    {"the ratio bottoms out at 10000 x G views", 10000, 1, 2001, 0, {},
     10031, 3, 1, 3, 1, 0, 2004,
     "fansCount:2001, view:10031, addedview:31, growthRatio:0.050000012, income:1"},
    {"the ratio stays at 0.05 beyond", 20000, 1, 5000, 0, {},
     20062, 7, 3, 7, 1, 0, 5007,
     "fansCount:5000, view:20062, addedview:62, growthRatio:0.050000012, income:1"},
    {"a zero growth score gives the lowest ratio", 100, 0, 100, 0, {.viewFloor = 3},
     103, 0, 0, 0, 0, 0, 100, "fansCount:100, view:103, addedview:3, growthRatio:0.050000012, income:0"},
    {"zero score and zero views (0 / 0) too", 0, 0, 1, 0, {.viewFloor = 1},
     1, 0, 0, 0, 0, 0, 1, "fansCount:1, view:1, addedview:1, growthRatio:0.050000012, income:0"},
    {"25,000 fans double the pull", 0, 100, 25000, 0, {},
     200, 25, 12, 25, 0, 0, 25025, "fansCount:25000, view:200, addedview:200, growthRatio:1, income:0"},
    {"9,999 fans pull once", 0, 100, 9999, 0, {},
     100, 12, 6, 12, 0, 0, 10011, "fansCount:9999, view:100, addedview:100, growthRatio:1, income:0"},
    {"399 added views, comment draw below 1.0: none", 0, 399, 1, 0, {.commentFactor = 0.99f},
     399, 49, 24, 49, 0, 0, 50, "fansCount:1, view:399, addedview:399, growthRatio:1, income:0"},
    {"399 added views, comment draw exactly 1.0: one", 0, 399, 1, 0, {.commentFactor = 1.0f},
     399, 49, 24, 49, 0, 1, 50, "fansCount:1, view:399, addedview:399, growthRatio:1, income:0"},
    {"400 added views: one comment", 0, 400, 1, 0, {},
     400, 50, 25, 50, 0, 1, 51, "fansCount:1, view:400, addedview:400, growthRatio:1, income:0"},
    // base 0.5 + 2 + 2.5 = 5, faded trunc(4.99) = 4, + 1 above 1200 views.
    {"4000 added views: the cap of 10 (199 held)", 0, 4000, 1, 199, {},
     4000, 500, 250, 500, 5, 10, 501, "fansCount:1, view:4000, addedview:4000, growthRatio:1, income:5"},
    {"200 held: only the crowded draw", 0, 4000, 1, 200, {.crowdedComments = 3},
     4000, 500, 250, 500, 5, 3, 501, "fansCount:1, view:4000, addedview:4000, growthRatio:1, income:5"},
    {"past 1200 views a day without views still pays 1", 1201, 1, 0, 0, {},
     1201, 0, 0, 0, 1, 0, 0, "fansCount:0, view:1201, addedview:0, growthRatio:0.885905, income:1"},
    {"1200 views: no bonus", 1200, 1, 0, 0, {},
     1200, 0, 0, 0, 0, 0, 0, "fansCount:0, view:1200, addedview:0, growthRatio:0.88600004, income:0"},
    // base trunc(21.639 + 72.128 + 90.165) = 183, x 0.19999999 = 36.6, + 1.
    {"at 1.6M views the income keeps 20 %", 1455734, 2000, 320000, 0, {.likeRate = 0.15f},
     1600000, 21639, 9016, 18033, 37, 10, 338033,
     "fansCount:320000, view:1600000, addedview:144266, growthRatio:0.93085265, income:37"},
    // base 411, x 0.19999999 = 82.2, + 1.
    {"the income fade stops at 80 %", 3900000, 2000, 800000, 0, {},
     4228955, 41119, 20559, 41119, 83, 10, 841119,
     "fansCount:800000, view:4228955, addedview:328955, growthRatio:0.81475, income:83"},
    // The pull is far past the int range: it saturates, and so do views and fans.
    {"a huge growth score saturates", 0, 1e30f, INT_MAX - 1, 0, {},
     INT_MAX, 268435456, 134217728, 268435456, 536871, 10, INT_MAX,
     "fansCount:2147483646, view:2147483647, addedview:2147483647, growthRatio:1, income:536871"},
    // 5 x fans and views + 1 pass 32 bits; m = 214748.
    {"5 x fans and views + 1 past 32 bits", INT_MAX, 1000, INT_MAX, 0, {},
     INT_MAX, 2181036, 1090518, 2181036, 4362, 10, INT_MAX,
     "fansCount:2147483647, view:2147483647, addedview:17448290, growthRatio:0.050000012, income:4362"},
};
// clang-format on

TEST_F(GrowthTest, ReplayedDaysGiveTheWorkedResults) {
    for (const GrowthCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Video video = MakeVideo(c.views, c.growthScore, c.commentsHeld);
        // The count is shared by all videos and the previous case has raised it, so it is set
        // afresh for every row.
        ZodadivoManager::fansCount = c.fans;
        // Cleared for each case, so that the single line expected below is this step's own.
        engine::ClearLog();
        GrowReplayed(video, c.day, c.newComments);

        EXPECT_EQ(video.views, c.viewsAfter);
        EXPECT_EQ(video.likes, c.likes);
        EXPECT_EQ(video.coins, c.coins);
        EXPECT_EQ(video.collections, c.collections);
        EXPECT_EQ(video.newIncome, c.newIncome);
        // New fans come from the added views at their own rate. In the first-day case 1000 views
        // at 0.125 bring 125, so 1 fan becomes 126.
        EXPECT_EQ(ZodadivoManager::fansCount, c.fansAfter);
        ASSERT_EQ(engine::LogLines().size(), 1u);
        EXPECT_EQ(engine::LogLines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(engine::LogLines()[0].text, c.logLine);
        // Fatal on a mismatch, because the loop below indexes up to this size.
        ASSERT_EQ(video.comments.size(), static_cast<size_t>(c.commentsHeld + c.newComments));
        for (int n = 0; n < c.newComments; ++n) {
            // The comments already held keep their places at the front and new ones follow them.
            const Comment& comment = video.comments[c.commentsHeld + n];
            // The script cycles through three presets and six levels while the number in the name
            // keeps rising: the seventh comment, n = 6, has the first preset, the name ending in
            // 106 and level 1.
            EXPECT_EQ(comment.text, kPresets[n % 3]);
            EXPECT_EQ(comment.name, "Zu用户" + std::to_string(100 + n));
            EXPECT_EQ(comment.level, 1 + n % 6);
            EXPECT_FALSE(comment.isUp);
        }
    }
}

TEST_F(GrowthTest, CountersSaturateAtTheLargestInt) {
    Video video = MakeVideo(INT_MAX, 1000, 0);
    // One below the limit, so any gain above 1 would overflow. The last case of the table, with
    // the same score, views and fans, adds 2,181,036 likes. Signed overflow is undefined, so the
    // sums must be clamped and not wrapped.
    video.likes = video.coins = video.collections = INT_MAX - 1;
    ZodadivoManager::fansCount = INT_MAX;
    GrowReplayed(video, {.extraFans = 2}, 10);
    EXPECT_EQ(video.views, INT_MAX);
    EXPECT_EQ(video.likes, INT_MAX);
    EXPECT_EQ(video.coins, INT_MAX);
    EXPECT_EQ(video.collections, INT_MAX);
    EXPECT_EQ(ZodadivoManager::fansCount, INT_MAX);
}

TEST_F(GrowthTest, NoPresetsMeansNoCommentsAndTheStepGoesOn) {
    Comments::commentsPresets.clear();
    Video video = MakeVideo(0, 4000, 0);
    ZodadivoManager::fansCount = 1;
    GrowReplayed(video, {}, 0);  // ten comments are due, none can be drawn
    EXPECT_TRUE(video.comments.empty());
    // The same views and fans as the table's cases with 4000 added views, so the lack of presets
    // changes nothing but the comments.
    EXPECT_EQ(video.views, 4000);
    EXPECT_EQ(ZodadivoManager::fansCount, 501);
}

TEST_F(GrowthTest, LaterVideosSeeTheFansOfEarlierOnes) {
    Video first = MakeVideo(0, 1000, 0);
    Video second = MakeVideo(0, 1000, 0);
    ZodadivoManager::fansCount = 1;
    GrowReplayed(first, {}, 2);
    GrowReplayed(second, {}, 2);
    ASSERT_EQ(engine::LogLines().size(), 2u);
    // The second video starts from the 126 fans the first one left. Each adds 125: 1, 126, 251.
    // Growing the videos in another order can therefore change the results.
    EXPECT_EQ(engine::LogLines()[1].text,
              "fansCount:126, view:1000, addedview:1000, growthRatio:1, income:0");
    EXPECT_EQ(ZodadivoManager::fansCount, 251);
}

// The real seeded source from here on.
class SeededGrowthTest : public GrowthTest {};

TEST_F(SeededGrowthTest, FirstFullDayIsStrengthTimesScoreWithinTwoPercent) {
    constexpr int kSeeds = 2000;
    constexpr double kExpected = 500.0 * 2;  // G = 500, 25,000 fans: m = 2
    double sum = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::Seed(seed);
        // Reset for every seed, since Grow raises it and a larger count could raise the strength
        // above 2.
        ZodadivoManager::fansCount = 25000;
        Video video = MakeVideo(0, 500, 0);
        video.Grow();
        // With no views yet the ratio is 1, so only the random factor moves the result away from
        // 1000. The extra 1 allows for the dropped fraction: 979 to 1020 views pass.
        ASSERT_GE(video.views, 0.98 * kExpected - 1) << "seed " << seed;
        ASSERT_LE(video.views, 1.02 * kExpected) << "seed " << seed;
        sum += video.views;
    }
    // The mean must lie between 995 and 1005, which a factor leaning to one side would miss even
    // with every single result in range. Dropping fractions lowers it by only about half a view.
    EXPECT_NEAR(sum / kSeeds, kExpected, 0.005 * kExpected);
}

TEST_F(SeededGrowthTest, WithoutFansOnlyTheFloorGrowsAndBringsAtMostTwoFans) {
    // One zeroed tally per possible outcome: 0 to 3 added views and 0 to 2 fans.
    std::vector<int> addedSeen(4), fansSeen(3);
    for (int seed = 0; seed < 1000; ++seed) {
        engine::Random::Seed(seed);
        ZodadivoManager::fansCount = 0;
        // Spreads the starting views from 0 to 996,003. With no fans, 5F is 0 and never reaches V
        // + 1, so the pull counts for nothing at any of them.
        const int views = seed * 997;
        Video video = MakeVideo(views, 50, 0);
        video.Grow();
        const int added = video.views - views;
        // Must be fatal and come before the tallies, because added is used as an index below.
        ASSERT_TRUE(added >= 0 && added <= 3) << "seed " << seed << " added " << added;
        ASSERT_TRUE(ZodadivoManager::fansCount >= 0 && ZodadivoManager::fansCount <= 2) << "seed " << seed;
        ++addedSeen[added];
        ++fansSeen[ZodadivoManager::fansCount];
    }
    // Every outcome has to turn up at least once, so a draw that never reaches its upper end fails
    // too.
    for (int count : addedSeen) EXPECT_GT(count, 0);
    for (int count : fansSeen) EXPECT_GT(count, 0);
}

// A copy of the values taken before a step, needed because Grow changes the video in place.
struct Counters {
    int views, likes, coins, collections;
    size_t comments;
};

Counters CountersOf(const Video& video) {
    // Filled by position, so the order must match the members of Counters.
    return {video.views, video.likes, video.coins, video.collections, video.comments.size()};
}

// Months of a channel of varied videos: no counter ever goes down, comments come at most 10 a day (3 once
// crowded), and income is never negative.
TEST_F(SeededGrowthTest, AChannelNeverLosesAnything) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // Some fans are needed for the pull to count at all: 5 x 50 = 250 covers a video of up to
        // 249 views.
        ZodadivoManager::fansCount = 50;
        std::vector<Video> videos;
        // The scores run from 10 to 4760 in steps of 250, from hardly growing to strongly growing
        // videos.
        for (int i = 0; i < 20; ++i) videos.push_back(MakeVideo(0, 10.0f + 250.0f * i, 0));
        for (int day = 0; day < 120; ++day) {
            for (Video& video : videos) {
                const Counters before = CountersOf(video);
                const int fansBefore = ZodadivoManager::fansCount;
                video.Grow();
                ASSERT_GE(video.views, before.views);
                ASSERT_GE(video.likes, before.likes);
                ASSERT_GE(video.coins, before.coins);
                ASSERT_GE(video.collections, before.collections);
                ASSERT_GE(video.newIncome, 0);
                ASSERT_GE(ZodadivoManager::fansCount, fansBefore);
                // Has to hold before the next check, where the unsigned subtraction would wrap to
                // a huge number if comments had been lost.
                ASSERT_GE(video.comments.size(), before.comments);
                // The limit goes by the comments held before the step: a video with 199 may still
                // gain 10 that day, and from 200 on at most 3.
                ASSERT_LE(video.comments.size() - before.comments, before.comments >= 200 ? 3u : 10u);
            }
            // Keeps the log at one day's 20 lines instead of letting 2400 pile up for each seed.
            engine::ClearLog();
        }
    }
}

}  // namespace
