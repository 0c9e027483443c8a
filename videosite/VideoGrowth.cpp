// One day of growth of an uploaded video, and the viewer comments it draws.
//
// Float arithmetic is single precision and runs in the written order (the library is built without fused
// multiply-adds), so a seeded game grows the same on every machine. Sums that a long game can push past
// 32 bits (5 x fans, views + 1, the counters) are computed in 64 bits and saturate at the largest int;
// float-to-int conversions saturate too instead of being undefined.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/save/Video.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturating.h"
#include "videosite/Comments.h"
#include "videosite/ZodadivoManager.h"

namespace {

// A zero growth score divides by zero below; the infinite or NaN share then takes the ratio cap.
static_assert(std::numeric_limits<float>::is_iec559, "the growth ratio relies on IEEE float division");

constexpr int kFansPerStrengthStep = 10000;
constexpr int64_t kFanReach = 5;  // views stall once they reach 5 x fans
constexpr float kSaturationViewsPerScore = 10000.0f;
constexpr float kRatioCap = 0.95f;
constexpr int kViewsPerCommentDraw = 200;
constexpr int kMaxNewComments = 10;
constexpr size_t kCrowdedVideo = 200;  // comments held from which only a few come each day
constexpr int kIncomeBonusViews = 1200;
constexpr float kIncomeFadeViews = 2000000.0f;
constexpr float kMaxIncomeFade = 0.8f;

float R(float min, float max) { return engine::Random::Range(min, max); }
int N(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }

// Drops the fraction (toward zero); out-of-range values saturate and NaN gives 0.
int Trunc(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (x <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

float ToFloat(int value) { return static_cast<float>(value); }

// c = 1 if q > 1 else sqrt(q), with q = (5 x fans) div (views + 1). As q is an integer, c is 1 exactly when
// 5 x fans >= views + 1 and 0 otherwise; comparing gives that without the division, so a damaged record
// (-1 views, negative fans) can neither divide by zero nor take the root of a negative.
float FanFactor(int fans, int views) { return kFanReach * fans >= int64_t{views} + 1 ? 1.0f : 0.0f; }

// 1.0 at no views, falling linearly to 0.05 at 10000 x growthScore views and staying there.
float GrowthRatio(int views, float growthScore) {
    const float share = ToFloat(views) / (growthScore * kSaturationViewsPerScore) * kRatioCap;
    return 1.0f - (share < kRatioCap ? share : kRatioCap);  // an infinite or NaN share takes the cap
}

struct ViewGrowth {
    int added;
    float ratio;
};

// Draws the carry-over, the strength jitter and the view floor, in that order.
ViewGrowth GrowViews(int views, float growthScore, int fans) {
    const float carryOver = R(0.05f, 0.08f);
    const int strength = std::max(1, fans / kFansPerStrengthStep);
    const float jitter = R(0.98f, 1.02f);
    const int pull = Trunc(carryOver * ToFloat(views) + jitter * (growthScore * ToFloat(strength)));
    const int reached = Trunc(FanFactor(fans, views) * ToFloat(pull));
    const float ratio = GrowthRatio(views, growthScore);
    const int grown = Trunc(ratio * ToFloat(reached));
    return {std::max(grown, N(0, 4)), ratio};
}

struct Engagement {
    int likes;
    int coins;
    int collections;
};

// Draws the like, coin and collection rates, in that order.
Engagement DrawEngagement(int added) {
    const int likes = Trunc(R(0.05f, 0.15f) * ToFloat(added));
    const int coins = Trunc(R(0.02f, 0.10f) * ToFloat(added));
    const int collections = Trunc(R(0.02f, 0.15f) * ToFloat(added));
    return {likes, coins, collections};
}

// The day's money: the engagement's worth, faded for a big video, plus 1 once it has more than 1200 views.
int DayIncome(const Engagement& gained, int views) {
    const int base = Trunc(ToFloat(gained.likes) * 0.001f + ToFloat(gained.coins) * 0.008f +
                           ToFloat(gained.collections) * 0.005f);
    const float fade = std::min(kMaxIncomeFade, ToFloat(views) / kIncomeFadeViews);
    const int income = Trunc((1.0f - fade) * ToFloat(base));
    return views > kIncomeBonusViews ? income + 1 : income;  // base stays far below the int range
}

// Draws the comment factor, then (for a crowded video only) the few it gets instead.
int NewCommentCount(int added, size_t commentsHeld) {
    const int drawn = std::min(Trunc(R(0.5f, 1.0f) * ToFloat(added / kViewsPerCommentDraw)), kMaxNewComments);
    return commentsHeld >= kCrowdedVideo ? N(0, 4) : drawn;
}

// Draws the fan rate, then the extra fans.
void AddFans(int added) {
    const int fans = ZodadivoManager::fansCount;
    const float rate = R(0.04f, 0.18f);
    const int extra = N(0, 3);
    ZodadivoManager::fansCount = engine::SaturatingAdd(fans, Trunc(rate * ToFloat(added) + ToFloat(extra)));
}

// Decimal for integers, the shortest text that reads back to the same float for floats.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

void LogGrowth(int fans, int views, int added, float ratio, int income) {
    std::string line;
    line.reserve(128);  // one allocation for the longest line (five numbers at their widest)
    line += "fansCount:";
    AppendNumber(line, fans);
    line += ", view:";
    AppendNumber(line, views);
    line += ", addedview:";
    AppendNumber(line, added);
    line += ", growthRatio:";
    AppendNumber(line, ratio);
    line += ", income:";
    AppendNumber(line, income);
    engine::LogInfo(line);
}

}  // namespace

void Video::Grow() {
    const int fans = ZodadivoManager::fansCount;
    const ViewGrowth growth = GrowViews(views, growthScore, fans);
    views = engine::SaturatingAdd(views, growth.added);
    const Engagement gained = DrawEngagement(growth.added);
    likes = engine::SaturatingAdd(likes, gained.likes);
    coins = engine::SaturatingAdd(coins, gained.coins);
    collections = engine::SaturatingAdd(collections, gained.collections);
    newIncome = DayIncome(gained, views);
    LogGrowth(fans, views, growth.added, growth.ratio, newIncome);
    const int newComments = NewCommentCount(growth.added, comments.size());
    for (int i = 0; i < newComments; ++i) GenerateComment();
    AddFans(growth.added);
}

void Video::GenerateComment() {
    const std::vector<std::string>& presets = Comments::commentsPresets;
    if (presets.empty()) return;  // the resource is missing or empty: no viewer comments, nothing drawn
    const int pick = N(0, static_cast<int>(presets.size()));
    comments.emplace_back(presets[pick]);
}
