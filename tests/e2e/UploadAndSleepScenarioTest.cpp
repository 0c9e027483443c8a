// The second half of a video's road in the real game, from a save on disk that holds one raw video of the
// car race and a tired player with a bed: the player names the channel (it has fans from elsewhere), uploads the raw video from the
// site's own list with a title and the car race's cover, stands up, walks to the bed and sleeps into the
// next day, in which the video grows and its income is paid. The save file on disk is checked at each step.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "platform/base/Random.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr const char* kSite = "ScreenCanvas/ZodadivoWindow/Content/";
constexpr const char* kUpload = "ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/";
constexpr int kBedProduct = 3;
constexpr int kCarRace = 3;

class UploadAndSleepScenarioTest : public GameFixture {
protected:
    GameData Saved() const { return GameDataFromJson(ReadSave()).value(); }
    void Tap(const std::string& path) { Run("tap " + path); }
    engine::SeededRandom seeded_{11};
    engine::Random::ScopedSource random_{seeded_};
};

TEST_F(UploadAndSleepScenarioTest, ARawVideoIsUploadedAndGrowsOvernightInTheBed) {
    GameData start;
    start.rawVideos.emplace_back(0, kCarRace, 48, 75.0f);
    start.rawVideoID = 1;
    start.currentStamina = 30;
    start.money = 10;
    start.fansCount = 500000;  // an audience, so that the first day earns something
    start.prizesUnlocked[0] = true;  // and its prize long opened
    start.productsBought[kBedProduct] = true;
    WriteSave(GameDataToJson(start));
    Launch();
    Run("wait 0.3");  // the room shows the owned bed

    Run("sit");
    Tap("ScreenCanvas/Desktop/Icons/ZodadivoIcon");
    ASSERT_TRUE(DumpSection("site")["namePanel"]["active"].GetBool()) << "a fresh channel is named first";
    Run(std::string("type ") + kSite + "EnterNamePanel/Box/NameInput 小窝UP");
    Tap(std::string(kSite) + "EnterNamePanel/Box/ConfirmButton");
    EXPECT_EQ(Saved().upName, "小窝UP");

    Tap(std::string(kSite) + "TopBar/UploadTab");
    Tap(std::string(kUpload) + "UploadIcon");
    Tap(std::string(kUpload) + "ChooseVideoPanel/Box/List/Content/VideoFile");
    Run(std::string("type ") + kUpload + "TitleInput 第一次赛车");
    Tap(std::string(kUpload) + "CoverSlot");
    Tap(std::string(kUpload) + "ChooseCoverPanel/Box/Covers/Cover3");
    Tap(std::string(kUpload) + "UploadButton");
    const rapidjson::Document site = DumpSection("site");
    EXPECT_EQ(std::string(site["infoPanel"]["text"].GetString()), "上传视频成功！视频数据将隔天更新！");
    ASSERT_EQ(site["videos"].Size(), 1u);
    EXPECT_EQ(std::string(site["videos"][0]["name"].GetString()), "第一次赛车");
    EXPECT_EQ(site["videos"][0]["cover"].GetInt(), kCarRace);
    // The matching cover's 1.05 on top of every video's 1.05: (0.75 × 0.6 + 1) × 48 × 1.05 × 1.05, ±2 %.
    const double expected = 1.45 * 48 * 1.05 * 1.05;
    EXPECT_NEAR(site["videos"][0]["growthScore"].GetDouble(), expected, expected * 0.0201);
    const GameData uploaded = Saved();
    ASSERT_EQ(uploaded.videos.size(), 1u);
    EXPECT_TRUE(uploaded.rawVideos.empty()) << "the raw video leaves the save with the upload";
    EXPECT_EQ(uploaded.videoID, 1);
    Tap(std::string(kSite) + "InfoPanel/Box/OkButton");
    Tap("SeatCanvas/StandUpButton");

    const std::string bedPrompt = "【下一天，补充体力100】\n点按钮交互";
    ASSERT_TRUE(WalkUntilPrompt("House/ProductObjects/Bed/Model/Duvet", bedPrompt, 400))
        << "walked into the bed's reach";
    Tap("HUDCanvas/InteractButton");

    const rapidjson::Document morning = DumpSection("site");
    EXPECT_EQ(morning["days"].GetInt(), 1);
    EXPECT_EQ(std::string(morning["home"]["dayCounter"].GetString()), "成为up主的第1天");
    const auto& video = morning["videos"][0];
    EXPECT_GT(video["views"].GetInt(), 0) << "the video grew overnight";
    const int income = video["newIncome"].GetInt();
    EXPECT_GT(income, 0);
    EXPECT_EQ(DumpSection("vitals")["money"].GetInt(), 10 + income);
    EXPECT_EQ(morning["incomeSoFar"].GetInt(), income);
    const GameData slept = Saved();
    EXPECT_EQ(slept.days, 1);
    EXPECT_EQ(slept.money, 10 + income);
    EXPECT_EQ(slept.videos.at(0).views, video["views"].GetInt());
    EXPECT_GT(slept.currentStamina, 100.0f) << "saved by the day change, before the next drain tick";
}

}  // namespace
