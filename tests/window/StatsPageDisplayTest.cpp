// The site's statistics page in a real window after three nights in the makeshift bed (the real bed
// interaction, through SDL's key events): each plot's line is drawn in the site's pink through the places
// its days map to, and the dump reads the page as shown.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Canvas.h"
#include "platform/ui/LinePlot.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerStatus.h"
#include "tests/window/WindowedGameFixture.h"
#include "videosite/ShortCount.h"
#include "videosite/ZodadivoManager.h"

namespace {

using engine::gfx::Image;

constexpr const char* kStatsPage = "ScreenCanvas/ZodadivoWindow/Content/Pages/StatsPage";
const struct {
    const char* name;
    bool rises;  // a running total: never falls
} kPlots[] = {{"FansPlot", true}, {"ViewsPlot", true}, {"IncomePlot", false}};

bool Pink(glm::u8vec4 p) { return p.r > 220 && p.g > 80 && p.g < 150 && p.b > 120 && p.b < 190; }

class StatsPageDisplayTest : public WindowedGameFixture {
protected:
    void SleepInTheMakeshiftBed() {
        auto* status = Find<PlayerStatus>();
        status->currrentStamina = 20;
        status->timer = 0;
        Run("teleport -2.45 0.05 -2.4");
        Run("frames 5");
        Run("aim House/SimpleBed/Model/Mattress");
        Run("frames 1");
        PressKey(SDL_SCANCODE_SPACE);
        Run("wait 2.5");  // the next-day panel fades, the player stands again
    }
    // Where a point of the laptop's canvas (canvas units) lies in the canvas's image (origin top-left).
    glm::ivec2 InImage(glm::vec2 canvasPoint, const Image& image) const {
        const auto& canvas = *Object("ScreenCanvas").GetComponent<engine::Canvas>();
        const glm::vec2 fraction = canvasPoint / canvas.CanvasRect().size();
        return {static_cast<int>(fraction.x * image.width),
                static_cast<int>((1 - fraction.y) * image.height)};
    }
    // Pink pixels within `radius` of a pixel.
    static int PinkNear(const Image& image, glm::ivec2 at, int radius) {
        int count = 0;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height) count += Pink(image.Pixel(x, y));
        return count;
    }
};

TEST_F(StatsPageDisplayTest, ThreeNightsDrawThreeRisingPinkLines) {
    auto* site = Find<ZodadivoManager>();
    ASSERT_TRUE(site);
    site->SetName("小窝UP");
    if (site->enterNamePanel) site->enterNamePanel->SetActive(false);  // as its confirm button does
    ZodadivoManager::fansCount = 5000;  // enough reach for the video's views to grow
    site->videos.emplace_back("第一期", 0, 400.0f, 1);
    site->videoID = 1;
    for (int night = 0; night < 3; ++night) SleepInTheMakeshiftBed();
    ASSERT_EQ(ZodadivoManager::days, 3);
    ASSERT_EQ(site->history.days().size(), 3u);

    Run("sit");
    Run("tap ScreenCanvas/Desktop/Icons/ZodadivoIcon");
    Run("tap ScreenCanvas/ZodadivoWindow/Content/TopBar/StatsTab");
    Run("frames 1");
    const Image image = WorldCanvasImage("ScreenCanvas");
    Photograph("stats_page");
    ASSERT_GT(image.width, 0);
    if (const char* folder = std::getenv("UPNEST_TEST_SHOTS"))
        engine::gfx::WritePng(std::string(folder) + "/stats_canvas.png", image);

    for (const auto& plot : kPlots) {
        SCOPED_TRACE(plot.name);
        const std::string path = std::string(kStatsPage) + "/Plots/" + plot.name + "/PlotArea/Line";
        const auto& line = *Object(path).GetComponent<engine::LinePlot>();
        const std::vector<glm::vec2> placed =
            line.Polyline(Object(path).GetComponent<engine::RectTransform>()->CanvasRect());
        ASSERT_EQ(placed.size(), 3u);
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_GT(PinkNear(image, InImage(placed[i], image), 2), 0) << "day " << i + 1;
            if (i + 1 < placed.size()) {
                EXPECT_GT(PinkNear(image, InImage((placed[i] + placed[i + 1]) * 0.5f, image), 2), 0)
                    << "between day " << i + 1 << " and " << i + 2;
            }
        }
        const engine::Rect area = Object(path).GetComponent<engine::RectTransform>()->CanvasRect();
        if (plot.rises) {
            EXPECT_EQ(PinkNear(image, InImage({area.min.x + 30, area.max.y - 30}, image), 4), 0)
                << "the top-left corner stays clear: the line starts low";
        }
    }

    const rapidjson::Document shown = DumpSection("site");
    EXPECT_STREQ(shown["page"].GetString(), "StatsPage");
    const auto& stats = shown["stats"];
    EXPECT_EQ(stats["days"].Size(), 3u);
    EXPECT_EQ(stats["last"]["day"].GetInt(), 3);
    EXPECT_FALSE(stats["note"].GetBool());
    EXPECT_STREQ(stats["plots"][0]["title"].GetString(), "粉丝");
    EXPECT_STREQ(stats["plots"][0]["firstDay"].GetString(), "第1天");
    EXPECT_STREQ(stats["plots"][2]["lastDay"].GetString(), "第3天");
    EXPECT_EQ(stats["plots"][0]["latest"].GetString(), ConvertNum(ZodadivoManager::fansCount));
}

}  // namespace
