// The upload page in the real game, seated at the laptop with the site open, through taps on its real
// controls: the site's own list of raw videos, the title, the cover chooser and the upload button.
#include <gtest/gtest.h>

#include "core/save/GameDataJson.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/support/GameFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr const char* kPage = "ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/";

class UploadPageTest : public GameFixture {
protected:
    // A named channel with these raw videos (ID, game number) on disk, the upload page shown.
    void OpenWithRawVideos(const std::vector<std::pair<int, int>>& rawVideos) {
        GameData data;
        data.upName = "小窝UP";
        for (const auto& [id, gameNum] : rawVideos) data.rawVideos.emplace_back(id, gameNum, 40, 50.0f);
        data.rawVideoID = 10;
        WriteSave(GameDataToJson(data));
        Launch();
        Run("sit");
        Run("tap ScreenCanvas/Desktop/Icons/ZodadivoIcon");
        Run("tap ScreenCanvas/ZodadivoWindow/Content/TopBar/UploadTab");
        ASSERT_EQ(std::string(Site()["page"].GetString()), "UploadPage");
    }
    void Tap(const std::string& path) { Run("tap " + std::string(kPage) + path); }
    // As a finished edit sets it: the console's `type` trims the line, and blanks are a case here.
    void Title(const std::string& title) {
        Object(std::string(kPage) + "TitleInput").GetComponent<engine::InputField>()->SetTextAsTyped(title);
    }
    rapidjson::Document Site() const { return DumpSection("site"); }
    std::string Message() const { return Site()["infoPanel"]["text"].GetString(); }
    void CloseMessage() { Run("tap ScreenCanvas/ZodadivoWindow/Content/InfoPanel/Box/OkButton"); }
    std::vector<std::string> ListEntries() const {
        std::vector<std::string> entries;
        const rapidjson::Document site = Site();
        for (const auto& entry : site["uploadList"]["entries"].GetArray()) entries.push_back(entry.GetString());
        return entries;
    }
    void PickFirstRawVideo() {
        Tap("UploadIcon");
        Tap("ChooseVideoPanel/Box/List/Content/VideoFile");
    }
    void PickCover(int cover) {
        Tap("CoverSlot");
        Tap("ChooseCoverPanel/Box/Covers/Cover" + std::to_string(cover));
    }
    GameData Saved() const { return GameDataFromJson(ReadSave()).value(); }
};

// Each refusal names the first thing missing and changes nothing, with or without what comes later.
TEST_F(UploadPageTest, RefusalsThroughThePageNameTheFirstThingMissing) {
    OpenWithRawVideos({{7, 3}});
    const struct {
        bool pickVideo;
        const char* title;  // nullptr: left empty
        const char* message;
    } cases[] = {
        {false, nullptr, "请先选择要上传的视频！"},
        {false, "标题", "请先选择要上传的视频！"},
        {true, nullptr, "请先输入视频标题"},
        {true, "   ", "请先选择封面"},  // blanks are a title
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.pickVideo && Site()["chosenRawVideoID"].IsNull()) PickFirstRawVideo();
        Title(c.title ? c.title : "");
        Tap("UploadButton");
        EXPECT_EQ(Message(), c.message);
        CloseMessage();
        EXPECT_TRUE(Site()["videos"].Empty());
        EXPECT_EQ(Saved().rawVideos.size(), 1u);
    }
}

TEST_F(UploadPageTest, TheListsItemPicksItsRawVideoAndTheListIsRebuiltAfterAnUpload) {
    OpenWithRawVideos({{7, 3}, {3, 1}});
    EXPECT_TRUE(ListEntries().empty()) << "built at its first opening";
    Tap("UploadIcon");
    EXPECT_TRUE(Site()["uploadList"]["active"].GetBool());
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"视频文件7", "视频文件3"}));
    Tap("ChooseVideoPanel/Box/List/Content/VideoFile");
    const rapidjson::Document chosen = Site();
    EXPECT_EQ(chosen["chosenRawVideoID"].GetInt(), 7);
    EXPECT_FALSE(chosen["uploadList"]["active"].GetBool());
    EXPECT_EQ(Object(std::string(kPage) + "VideoChosenPanel/Name").GetComponent<engine::Text>()->text, "视频文件7");
    EXPECT_FALSE(Object(std::string(kPage) + "UploadIcon").activeSelf());

    Title("第一个视频");
    PickCover(3);
    Tap("UploadButton");
    EXPECT_EQ(Message(), ZodadivoManager::kUploadedText);
    CloseMessage();
    EXPECT_TRUE(Object(std::string(kPage) + "UploadIcon").activeSelf());
    PickFirstRawVideo();
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"视频文件3"}));
    EXPECT_EQ(Site()["chosenRawVideoID"].GetInt(), 3);
}

TEST_F(UploadPageTest, TheChooserShowsTheFiveCoversAndTheChosenOneUntilTheUploadThenChoosesAgain) {
    OpenWithRawVideos({{7, 3}});
    Tap("CoverSlot");
    Run("frames 1");  // the pictures are set before the chooser's first frame
    for (int cover = 0; cover < ZodadivoManager::kCoverCount; ++cover) {
        const auto* picture =
            Object(std::string(kPage) + "ChooseCoverPanel/Box/Covers/Cover" + std::to_string(cover)).GetComponent<engine::Image>();
        EXPECT_EQ(picture->sprite, "cover_" + std::to_string(cover));
    }
    Tap("ChooseCoverPanel/Box/Covers/Cover1");
    EXPECT_EQ(std::string(Site()["chosenCoverPicture"].GetString()), "cover_1");
    Tap("CoverSlot/ChosenCover");  // tapping the chosen picture chooses again
    Tap("ChooseCoverPanel/Box/Covers/Cover3");
    const rapidjson::Document rechosen = Site();
    EXPECT_EQ(rechosen["chosenCover"].GetInt(), 3);
    EXPECT_EQ(std::string(rechosen["chosenCoverPicture"].GetString()), "cover_3");

    PickFirstRawVideo();
    Title("赛车");
    Tap("UploadButton");
    CloseMessage();
    const rapidjson::Document uploaded = Site();
    ASSERT_EQ(uploaded["videos"].Size(), 1u);
    EXPECT_EQ(uploaded["videos"][0]["cover"].GetInt(), 3);
    EXPECT_EQ(uploaded["chosenCover"].GetInt(), -1);
    EXPECT_TRUE(uploaded["chosenCoverPicture"].IsNull());
    EXPECT_FALSE(Object(std::string(kPage) + "ChooseCoverPanel").activeSelf());
    PickCover(0);
    EXPECT_EQ(Site()["chosenCover"].GetInt(), 0) << "the chooser opens again after an upload";
}

}  // namespace
