/*
 * Checks that ParseNumber takes a text only as a whole and in range, in both of its forms: one
 * returns an optional, the other fills a target and returns whether it did.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/ParseNumber.h"

namespace {

using engine::ParseNumber;

TEST(ParseNumberTest, OnlyAWholeTextInRangeIsANumber) {
    // The last two entries sit on either side of the largest 32-bit int.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12},
                 {"-7", -7},
                 {"0", 0},
                 {"", std::nullopt},
                 {"12x", std::nullopt},
                 {" 12", std::nullopt},
                 {"1.5", std::nullopt},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseNumber<int>(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseNumberTest, FloatingPointRefusesWhatIsNotFinite) {
    EXPECT_EQ(ParseNumber<double>("-3.5"), -3.5);
    // 1e999 is beyond the largest double, about 1.8e308.
    for (const char* text : {"inf", "nan", "1e999", "3.5s"})
        EXPECT_EQ(ParseNumber<double>(text), std::nullopt) << text;
}

TEST(ParseNumberTest, ARefusedTextLeavesTheTargetAsItWas) {
    // Starts at a value other than 0, so that clearing the target on failure would show.
    int target = 4;
    EXPECT_FALSE(ParseNumber(std::string("four"), target));
    EXPECT_EQ(target, 4);
    EXPECT_TRUE(ParseNumber(std::string("5"), target));
    EXPECT_EQ(target, 5);
}

}  // namespace
