// The site's video page as the laptop's canvas draws it in a real window: the chosen cover's art, the
// comments newest first with the red Lv6 badge, the pink name and the pink "UP" mark on the uploader's own.
#include <gtest/gtest.h>

#include "platform/gfx/Image.h"
#include "tests/window/WindowedGameFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

using engine::gfx::Image;

class SitePagesDisplayTest : public WindowedGameFixture {
protected:
    // Writes the picture beside the fixture's photographs, for a person to look at.
    void Keep(const std::string& name, const Image& image) const {
        const char* folder = std::getenv("UPNEST_TEST_SHOTS");
        engine::gfx::WritePng((folder ? std::string(folder) : data_.path()) + "/" + name + ".png", image);
    }
};

bool BadgeRed(glm::u8vec4 p) { return p.r > 220 && p.g < 60 && p.b < 60; }
bool Pink(glm::u8vec4 p) { return p.r > 220 && p.g > 90 && p.g < 140 && p.b > 130 && p.b < 175; }
bool PlainGrey(glm::u8vec4 p) { return std::abs(p.r - p.g) < 8 && std::abs(p.g - p.b) < 8; }

TEST_F(SitePagesDisplayTest, TheVideoPageShowsItsCoverAndItsCommentsWithBadgesAndTheUploadersMark) {
    auto* site = Find<ZodadivoManager>();
    site->videos.emplace_back("我的第一次赛车", 0, 1.0f, 3);
    Video& video = site->videos.back();
    video.views = 12344;
    video.likes = 820;
    video.comments.emplace_back("这个漂移太帅了", "Zu用户5120", 3);
    video.comments.emplace_back("前排围观", "Zu用户88", 5);
    video.comments.emplace_back("谢谢大家的支持！", "小窝UP");
    Run("sit");
    Object("ScreenCanvas/ZodadivoWindow").SetActive(true);
    const std::string content = "ScreenCanvas/ZodadivoWindow/Content/";
    Run("type " + content + "EnterNamePanel/Box/NameInput 小窝UP");
    Run("tap " + content + "EnterNamePanel/Box/ConfirmButton");
    Run("tap " + content + "TopBar/ManagementTab");
    console_->RunFrames(1);
    Keep("site_management_page", WorldCanvasImage("ScreenCanvas"));
    Run("tap " + content + "Pages/ManagementPage/List/Content/0");
    console_->RunFrames(1);
    const Image page = WorldCanvasImage("ScreenCanvas");
    ASSERT_FALSE(page.empty());
    Keep("site_video_page", page);

    const std::string info = content + "Pages/VideoPage/Scroll/Content/Header/Card/0/";
    const glm::ivec4 cover = InImage(info + "Cover", page);
    EXPECT_GT(cover.z * cover.w - Pixels(page, cover, PlainGrey), cover.z * cover.w / 3) << "the cover's art";
    const std::string comments = content + "Pages/VideoPage/Scroll/Content/Comments/";
    const std::string top = comments + "Comment";  // copies keep the template's name; the first is the newest
    const glm::ivec4 badge = InImage(top + "/Level", page);
    EXPECT_GT(Pixels(page, badge, BadgeRed), badge.z * badge.w / 3) << "the red Lv6 badge";
    EXPECT_GT(Pixels(page, InImage(top + "/UpMark", page), Pink), 20) << "the uploader's mark";
    EXPECT_GT(Pixels(page, InImage(top + "/Name", page), Pink), 5) << "the level 6 name in pink";
}

}  // namespace
