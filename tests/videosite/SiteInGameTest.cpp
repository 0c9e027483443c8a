// The site in the real game: its manager is active from start-up, so the channel reaches the save on disk
// and comes back, and the upload goes through the window's real controls.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "editor/EditManager.h"
#include "platform/base/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

class SiteInGameTest : public GameFixture {};

TEST_F(SiteInGameTest, TheChannelIsSavedAndLoadedWhileTheSiteWindowIsHidden) {
    Launch();
    auto* site = Find<ZodadivoManager>();
    ASSERT_TRUE(site) << "the manager must be active at start-up";
    site->SetName("小窝UP");
    ZodadivoManager::fansCount = 123456;
    site->NextDay();
    EXPECT_EQ(DumpSection("site")["home"]["fans"].GetString(), std::string("123,456"))
        << "shown before the growth's fans";
    Quit();
    const GameData saved = GameDataFromJson(ReadSave()).value();
    EXPECT_EQ(saved.upName, "小窝UP");
    EXPECT_EQ(saved.days, 1);

    ZodadivoManager::days = 0;
    Launch();
    const rapidjson::Document shown = DumpSection("site");
    EXPECT_EQ(shown["name"].GetString(), std::string("小窝UP"));
    EXPECT_EQ(shown["days"].GetInt(), 1);
    EXPECT_EQ(shown["home"]["dayCounter"].GetString(), std::string("成为up主的第1天"));
}

// The next-day panel tells what the night brought: the first night against the figures the save was loaded
// with, later ones against the night before.
TEST_F(SiteInGameTest, TheNextDayPanelSumsUpTheNight) {
    Launch();
    auto* site = Find<ZodadivoManager>();
    const auto night = [&] {
        return Object("HUDCanvas/NextDayPanel/NightText").GetComponent<engine::Text>()->text;
    };
    ZodadivoManager::fansCount = 500;  // fans won during the day count for the night
    site->NextDay();
    EXPECT_TRUE(Object("HUDCanvas/NextDayPanel").activeSelf());
    EXPECT_EQ(night(), "收入 +0    粉丝 +500    播放 +0");
    ZodadivoManager::fansCount -= 20;
    site->NextDay();
    EXPECT_EQ(night(), "收入 +0    粉丝 -20    播放 +0");
}

// What a player types into the site's inputs is cut at their limits, counted in characters: an emoji is one.
TEST_F(SiteInGameTest, TheSiteInputsKeepTheirLimitsInCharacters) {
    Launch();
    std::string typed;
    for (int i = 0; i < 50; ++i) typed += i % 2 ? "😀" : "字";  // 100 characters, 350 bytes
    const std::u32string all = engine::utf8::Decode(typed);
    const std::string content = "ScreenCanvas/ZodadivoWindow/Content/";
    const std::pair<std::string, size_t> inputs[] = {
        {content + "EnterNamePanel/Box/NameInput", 20},
        {content + "Pages/UploadPage/TitleInput", 80},
        {content + "Pages/VideoPage/Scroll/Content/Header/Card/VideoContent/CommentInput", 80}};
    for (const auto& [path, limit] : inputs) {
        Run("type " + path + " " + typed);
        const std::u32string kept =
            engine::utf8::Decode(Object(path).GetComponent<engine::InputField>()->text());
        EXPECT_EQ(kept, all.substr(0, limit)) << path;
    }
}

}  // namespace
