// Where a line plot's polyline runs inside its rectangle, and its axis baseline.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/LinePlot.h"

using namespace engine;

namespace {

// Compares the points and baseline a LinePlot gives with positions worked out by hand for one
// rectangle. That rectangle starts at (100, 50) and not at the origin, so a result that left out
// the offset would fail.
constexpr Rect kRect{{100, 50}, {500, 250}};  // 400 x 200

// Each axis is scaled by its own smallest and largest value over the rectangle less 2 on every
// side, half of the line width 4. In the rising case the value 10 lies a quarter of the way from 0
// to 40, so its y is 52 + 196 / 4 = 101.
TEST(LinePlotTest, PointsSpanTheRectangleInsetByHalfTheLineWidth) {
    const struct {
        const char* what;
        std::vector<glm::vec2> points;
        std::vector<glm::vec2> placed;
    } cases[] = {
        {"rising", {{1, 0}, {2, 10}, {3, 40}}, {{102, 52}, {300, 101}, {498, 248}}},
        {"falling, negative and out of order in x",
         {{-5, -1}, {-10, 3}, {5, -3}},
         {{234, 117.33f}, {102, 248}, {498, 52}}},
        {"large counts", {{1, 3e9f}, {2, 6e9f}}, {{102, 52}, {498, 248}}},
        {"constant values lie on the middle", {{1, 7}, {2, 7}, {3, 7}}, {{102, 150}, {300, 150}, {498, 150}}},
        {"one day twice lies on the middle across", {{4, 0}, {4, 10}}, {{300, 52}, {300, 248}}},
    };
    LinePlot plot;
    plot.lineWidth = 4;
    for (const auto& c : cases) {
        plot.points = c.points;
        const std::vector<glm::vec2> line = plot.Polyline(kRect);
        ASSERT_EQ(line.size(), c.placed.size()) << c.what;
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_NEAR(line[i].x, c.placed[i].x, 0.01f) << c.what << " point " << i;
            EXPECT_NEAR(line[i].y, c.placed[i].y, 0.01f) << c.what << " point " << i;
        }
    }
}

TEST(LinePlotTest, NoPointsDrawOnlyTheAxisAndOnePointSitsInTheMiddle) {
    LinePlot plot;
    plot.axisWidth = 3;
    EXPECT_TRUE(plot.Polyline(kRect).empty());
    plot.points = {{1, 5}};
    EXPECT_EQ(plot.Polyline(kRect), (std::vector<glm::vec2>{kRect.center()}));
    EXPECT_EQ(plot.Baseline(kRect), (Rect{{100, 50}, {500, 53}}));
    EXPECT_EQ(plot.Baseline({{0, 0}, {10, 1}}), (Rect{{0, 0}, {10, 1}})) << "never taller than the plot";
}

}  // namespace
