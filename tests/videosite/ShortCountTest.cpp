// The site's two ways of writing a count.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "videosite/ShortCount.h"

// Tables of counts and expected strings pin ConvertNum, which rounds to tenths of 万, and
// GroupThousands, which keeps every digit; a failure prints its count.
TEST(ShortCountTest, ShortensFromTenThousandRoundingHalfUp) {
    // 12499 is 12.499 thousands and gives 1.2万, 12500 is 12.5 and gives 1.3万. At INT64_MAX, adding
    // 500 before dividing would overflow.
    const struct {
        int64_t num;
        const char* shown;
    } cases[] = {
        {0, "0"},          {9999, "9999"},        {10000, "1.0万"},        {12000, "1.2万"},
        {12345, "1.2万"},  {12499, "1.2万"},      {12500, "1.3万"},        {99999, "10.0万"},
        {1234567, "123.5万"}, {INT_MAX, "214748.4万"}, {int64_t{INT_MAX} * 3, "644245.1万"},
        {INT64_MAX, "922337203685477.6万"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertNum(c.num), c.shown) << c.num;
}

TEST(ShortCountTest, GroupsByThousandsWithCommas) {
    // The minus sign is no digit: -123456 must not become -,123,456. Twice INT_MAX overflows a
    // 32-bit int.
    const struct {
        int64_t num;
        const char* shown;
    } cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},        {10000, "10,000"},
        {123456, "123,456"}, {1234567, "1,234,567"}, {-1234, "-1,234"},      {-123456, "-123,456"},
        {int64_t{INT_MAX} * 2, "4,294,967,294"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupThousands(c.num), c.shown) << c.num;
}
