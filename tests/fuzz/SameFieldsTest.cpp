// The save target's equality: field by field through the save's table, floats by their bits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/save/GameDataJson.h"
#include "fuzz/SameFields.h"

namespace {

// Each row changes one thing in a copy of the base, and the expected text is the path
// FirstDifference should report. A list of another length is named as such, "videos (length)",
// rather than by an element.
TEST(SameFieldsTest, NamesTheFirstFieldThatDiffers) {
    GameData base;
    base.videos.resize(2);
    base.videos[1].comments.resize(1);
    const struct {
        std::function<void(GameData&)> change;
        const char* place;  // nullptr: equal
    } cases[] = {
        {[](GameData&) {}, nullptr},
        {[](GameData& d) { d.money = 11; }, "money"},
        {[](GameData& d) { d.productsBought[17] = true; }, "productsBought"},
        {[](GameData& d) { d.currentHunger = std::nextafter(100.0f, 0.0f); }, "currentHunger"},
        {[](GameData& d) { d.videos[1].comments[0].level = 2; }, "videos[1].comments[0].level"},
        {[](GameData& d) { d.videos.pop_back(); }, "videos (length)"},
        {[](GameData& d) { d.rawVideos.emplace_back(); }, "rawVideos (length)"},
    };
    for (const auto& c : cases) {
        // A fresh copy per row keeps earlier changes from adding up, so the place reported comes
        // from this row alone.
        GameData changed = base;
        c.change(changed);
        const auto difference = fuzz::FirstDifference(&base, &changed, GameDataSchema());
        EXPECT_EQ(difference.value_or("(equal)"), c.place ? c.place : "(equal)");
    }
}

TEST(SameFieldsTest, ZeroAndNegativeZeroDiffer) {
    GameData zero;
    zero.videos.resize(1);
    GameData negative = zero;
    // 0.0f == -0.0f is true in C++, so a comparison by value would miss this change; only the sign
    // bit tells the two apart.
    negative.videos[0].growthScore = -0.0f;
    EXPECT_EQ(fuzz::FirstDifference(&zero, &negative, GameDataSchema()).value_or("(equal)"),
              "videos[0].growthScore");
    EXPECT_FALSE(fuzz::FirstDifference(&negative, &negative, GameDataSchema()));
}

}  // namespace
