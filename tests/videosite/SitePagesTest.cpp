// The management page and the video page in the site's window alone, used through the real event path: the
// list's entries and heights, the video page's figures, the comment list with its level badges, the
// player's comment and the pages' refusals.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scene/AppScene.h"
#include "tests/support/GameFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

// These strings are built in order of definition, so each must stay below the ones it is made
// from: with kPages above kContent it would read a string not yet constructed. Those ending in a
// slash take a child's name directly; kList and kComments are looked up as objects themselves.
const std::string kContent = "ScreenCanvas/ZodadivoWindow/Content/";
const std::string kPages = kContent + "Pages/";
const std::string kList = kPages + "ManagementPage/List/Content";
const std::string kVideoPage = kPages + "VideoPage/";
// Stops one level above the object whose name changes: VideoContent until a video is opened, then
// the ID of the video shown. Callers add that name first.
const std::string kInfo = kVideoPage + "Scroll/Content/Header/Card/";
const std::string kComments = kVideoPage + "Scroll/Content/Comments";

// Float parameters keep the division from truncating: 190 / 255 gives about 0.745, where integers
// would give 0. Alpha is 1, so no result equals the all-zero colour that stands for the template's
// badge in the level table.
glm::vec4 Rgba(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// The tests change the manager's data directly, then open a page by taps so that it fills itself
// from that data, and read the result from the scene objects or from the site's section of the
// dump. Data changed while a page is showing is therefore checked after the page is opened again.
class SitePagesTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchScene([](engine::Scene& scene) { BuildAppScene(scene, *desktop::FindApp("Zodadivo")); });
        // Can only be found once the scene has been launched. If it is missing, the fatal failure
        // in SetUp makes the framework skip the test body, so the tests can use the pointer
        // without checking it.
        site = Find<ZodadivoManager>();
        ASSERT_TRUE(site);
    }
    Video& AddVideo(const std::string& name, int cover = 0) {
        // Takes the next ID from the site's own counter, so the first video is 0 and IDs match
        // indices as long as nothing is removed. The returned reference points into site->videos;
        // finish with it before adding the next video.
        site->videos.emplace_back(name, site->videoID++, 1.0f, cover);
        return site->videos.back();
    }
    void OpenManagement() { Run("tap " + kContent + "TopBar/ManagementTab"); }
    // Opens the video's page the way a player does: its entry in the list.
    void OpenVideo(int videoID) {
        OpenManagement();
        // An entry is named after its video's ID. Only rows in view have copies, so this reaches
        // videos near the top of the list; one further down must be scrolled to first, as the
        // long-list test does.
        Run("tap " + kList + "/" + std::to_string(videoID));
    }
    std::string Label(const std::string& path) const { return Object(path).GetComponent<engine::Text>()->text; }
    // Follows child positions instead of names: {2, 0, 1} is the third child, then its first, then
    // that one's second. Reordering the children of an entry's template breaks these lookups.
    std::string Label(const engine::GameObject& root, std::initializer_list<int> path) const {
        return engine::ChildPathOrLog(root, path, "test")->GetComponent<engine::Text>()->text;
    }
    glm::vec2 Size(const std::string& path) const { return Object(path).GetComponent<engine::RectTransform>()->sizeDelta; }
    // Leaves out inactive children and keeps sibling order. The pointers are borrowed from the
    // scene, so fetch them again after a page is reopened or its list scrolls.
    std::vector<engine::GameObject*> Entries(const std::string& path) const {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : Object(path).transform().children())
            if (child->gameObject().activeSelf()) shown.push_back(&child->gameObject());
        return shown;
    }

    ZodadivoManager* site = nullptr;
};

TEST_F(SitePagesTest, TheListHasOneEntryPerVideoOldestFirstAndItsHeight) {
    OpenManagement();
    EXPECT_EQ(Label(kPages + "ManagementPage/VideoCountText"), "全部稿件（0）");
    EXPECT_EQ(Size(kList), glm::vec2(0, 10));
    EXPECT_TRUE(Entries(kList).empty());

    AddVideo("第一个").views = 12345;
    AddVideo("第二个", 4).coins = 9999;
    AddVideo("第三个", 99);  // a cover from a damaged save
    // The videos were added after the list was filled, so the test leaves the page and returns to
    // have it built again.
    Run("tap " + kContent + "TopBar/HomeTab");
    OpenManagement();
    EXPECT_EQ(Label(kPages + "ManagementPage/VideoCountText"), "全部稿件（3）");
    // Each entry takes 110 and the list 10 more: 3 x 110 + 10 = 340, and 10 alone for the empty
    // list above.
    EXPECT_EQ(Size(kList), glm::vec2(0, 340));
    const std::vector<engine::GameObject*> entries = Entries(kList);
    ASSERT_EQ(entries.size(), 3u);
    const char* titles[] = {"第一个", "第二个", "第三个"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->name, std::to_string(i));
        EXPECT_EQ(Label(*entries[i], {1}), titles[i]);
    }
    // Canvas y grows upwards, so the first entry's lower edge must lie above the second's upper
    // edge.
    EXPECT_GT(entries[0]->GetComponent<engine::RectTransform>()->CanvasRect().min.y,
              entries[1]->GetComponent<engine::RectTransform>()->CanvasRect().max.y) << "oldest at the top";
    // From 10,000 on, a count is shown in units of 万 (ten thousand) with one decimal: 12345
    // becomes 1.2万. The 9999 below is still written out.
    EXPECT_EQ(Label(*entries[0], {2, 0, 1}), "1.2万");
    EXPECT_EQ(Label(*entries[1], {2, 2, 1}), "9999");
    EXPECT_EQ(engine::ChildComponent<engine::Image>(*entries[1], 0)->sprite, "cover_4");
    EXPECT_EQ(engine::ChildComponent<engine::Image>(*entries[2], 0)->sprite, "") << "the template's picture";
}

// Only the rows in view have copies, yet the list is as tall as all of them and the last one opens its video.
TEST_F(SitePagesTest, ALongListCopiesOnlyTheRowsInViewAndStillOpensTheRightVideo) {
    constexpr int kVideos = 500;
    for (int i = 0; i < kVideos; ++i) AddVideo("视频" + std::to_string(i));
    OpenManagement();
    EXPECT_EQ(Size(kList).y, kVideos * 110 + 10);
    // childCount includes inactive children, unlike Entries, so this bounds all copies made and
    // not just the visible ones.
    EXPECT_LT(Object(kList).transform().childCount(), 12);
    EXPECT_EQ(Entries(kList).front()->name, "0");

    // Here a vertical position of 1 is the far end of the list: the last video becomes the last
    // entry.
    Object(kPages + "ManagementPage/List").GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 1});
    Run("frames 1");
    const std::vector<engine::GameObject*> entries = Entries(kList);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()->name, std::to_string(kVideos - 1));
    EXPECT_EQ(Label(*entries.back(), {1}), "视频499");
    EXPECT_LT(Object(kList).transform().childCount(), 12) << "the copies are reused as the list scrolls";
    // This copy may have shown an earlier row before the scroll. The view count and the page's
    // name show that a tap opens the video it stands for now.
    Run("tap " + kList + "/" + std::to_string(kVideos - 1));
    EXPECT_EQ(site->videos.back().views, 1);
    EXPECT_EQ(Label(kInfo + std::to_string(kVideos - 1) + "/Title"), "视频499");
}

// A finger that goes down between two entries still drags the list: the whole viewport takes presses.
TEST_F(SitePagesTest, ADragStartingBetweenTwoEntriesScrollsTheList) {
    // Twenty rows make the list 2210 high, more than the viewport holds, so there is room to
    // scroll.
    for (int i = 0; i < 20; ++i) AddVideo("视频" + std::to_string(i));
    OpenManagement();
    const engine::Rect first = Object(kList + "/0").GetComponent<engine::RectTransform>()->PixelRect();
    const engine::Rect second = Object(kList + "/1").GetComponent<engine::RectTransform>()->PixelRect();
    ASSERT_GT(first.min.y, second.max.y) << "a gap between the rows";
    // Halfway between the first row's lower edge and the second's upper edge, in pixels because
    // the touch command takes screen positions.
    const glm::vec2 gap{first.center().x, (first.min.y + second.max.y) / 2};
    // Runs a frame after each phase, so the press, every move and the release are handled one
    // after another.
    const auto touch = [this](const char* phase, glm::vec2 at) {
        Run("touch " + std::string(phase) + " 1 " + std::to_string(at.x) + " " + std::to_string(at.y));
        Run("frames 1");
    };
    touch("began", gap);
    // Moves up in four steps, 100 to 400 pixels, and lifts at the last position. The list follows,
    // so row 0 leaves at the top and a later row becomes the first entry.
    for (float up = 100; up <= 400; up += 100) touch("moved", gap + glm::vec2(0, up));
    touch("ended", gap + glm::vec2(0, 400));
    EXPECT_NE(Entries(kList).front()->name, "0") << "the list moved up under the finger";
    EXPECT_EQ(site->videos.front().views, 0) << "a drag opens no video";
}

TEST_F(SitePagesTest, EveryOpeningIsAViewAndFillsThePage) {
    Video& video = AddVideo("我的视频", 2);
    video.likes = 12500;
    video.coins = 7;
    video.collections = 99999;
    // Each round goes back through the list. The page then reads 3 as well, so the view is counted
    // before the page is filled.
    for (int i = 0; i < 3; ++i) OpenVideo(0);
    EXPECT_EQ(site->videos[0].views, 3);
    EXPECT_EQ(DumpSection("site")["page"].GetString(), std::string("VideoPage"));
    const std::string info = kInfo + "0/";  // the content object carries the video's ID
    EXPECT_EQ(Label(info + "Title"), "我的视频");
    EXPECT_EQ(Label(info + "Views"), "3 播放");
    EXPECT_EQ(Object(info + "Cover").GetComponent<engine::Image>()->sprite, "cover_2");
    // 12500 is 1.25万 and the half rounds up to 1.3. Likewise 99999 is 9.9999万 and becomes 10.0,
    // keeping its decimal.
    EXPECT_EQ(Label(info + "Likes/Value"), "1.3万");
    EXPECT_EQ(Label(info + "Coins/Value"), "7");
    EXPECT_EQ(Label(info + "Collections/Value"), "10.0万");
    EXPECT_EQ(Label(info + "CommentCount"), "0 评论");

    // Covers run from 0 to 4, so 5 is the first without a picture. The page last showed cover_2,
    // which must not stay behind for this video.
    AddVideo("坏封面", 5);
    OpenVideo(1);
    EXPECT_EQ(Object(kInfo + "1/Cover").GetComponent<engine::Image>()->sprite, "") << "the page's own picture";
    Run("tap " + kVideoPage + "BackButton");
    EXPECT_EQ(DumpSection("site")["page"].GetString(), std::string("ManagementPage"));
}

TEST_F(SitePagesTest, CommentsListNewestFirstAndSizeThePage) {
    Video& video = AddVideo("v");
    OpenVideo(0);
    EXPECT_TRUE(Object(kVideoPage + "Scroll/Content/NoCommentText").activeSelf());
    const glm::vec2 before = Size(kVideoPage + "Scroll/Content");
    // Appended oldest first, as the site stores them; the page shows them in reverse.
    for (const char* text : {"一", "二", "三"}) video.comments.emplace_back(text, "路人", 2);
    OpenVideo(0);
    EXPECT_FALSE(Object(kVideoPage + "Scroll/Content/NoCommentText").activeSelf());
    EXPECT_EQ(Size(kVideoPage + "Scroll/Content"), glm::vec2(0, 555));
    EXPECT_EQ(Size(kComments), glm::vec2(637, 205));
    const std::vector<engine::GameObject*> entries = Entries(kComments);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(Label(*entries[0], {3}), "三");
    EXPECT_EQ(Label(*entries[2], {3}), "一");

    video.comments.clear();
    OpenVideo(0);
    EXPECT_TRUE(Object(kVideoPage + "Scroll/Content/NoCommentText").activeSelf());
    EXPECT_TRUE(Entries(kComments).empty());
    EXPECT_EQ(Size(kVideoPage + "Scroll/Content"), glm::vec2(0, 555)) << "the size is kept";
    // Shows that 555 came from laying out the comments. Had the page started at that height, the
    // kept size above would prove nothing.
    EXPECT_NE(before, glm::vec2(0, 555));
}

TEST_F(SitePagesTest, LevelsColourTheBadgeAndTheUploaderIsMarked) {
    const glm::vec4 pink = Rgba(251, 114, 153);
    const struct {
        int level;
        bool isUp;
        glm::vec4 badge;  // zero: the template's
        const char* text;
        bool pinkName;
    } cases[] = {
        {1, false, Rgba(190, 188, 190), "Lv1", false}, {2, false, Rgba(142, 210, 178), "Lv2", false},
        {3, false, Rgba(140, 202, 230), "Lv3", false}, {4, false, Rgba(255, 182, 118), "Lv4", false},
        {5, false, Rgba(255, 114, 0), "Lv5", false},   {6, false, Rgba(255, 23, 0), "Lv6", true},
        {6, true, Rgba(255, 23, 0), "Lv6", true},      {0, false, {}, "Lv0", false},
        {7, false, {}, "Lv0", false},
    };
    Video& video = AddVideo("v");
    // Added from the last case to the first, because the page lists the newest first: entries[i]
    // then belongs to cases[i].
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
        video.comments.emplace_back("评论", "某人", c->level);
        video.comments.back().isUp = c->isUp;
    }
    OpenVideo(0);
    const std::vector<engine::GameObject*> entries = Entries(kComments);
    ASSERT_EQ(entries.size(), std::size(cases));
    const engine::GameObject& entryTemplate = Object(kVideoPage + "Templates/Comment");
    const glm::vec4 templateBadge = engine::ChildComponent<engine::Image>(entryTemplate, 2)->color;
    const glm::vec4 templateName = engine::ChildComponent<engine::Text>(entryTemplate, 1)->color;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::to_string(c.level) + (c.isUp ? " up" : ""));
        const glm::vec4 badge = engine::ChildComponent<engine::Image>(*entries[i], 2)->color;
        // Levels outside 1 to 6 keep the template's badge colour and read Lv0; the table tries one
        // on each side, 0 and 7.
        EXPECT_EQ(badge, c.badge == glm::vec4{} ? templateBadge : c.badge);
        EXPECT_EQ(Label(*entries[i], {2, 0}), c.text);
        // The pink name goes with level 6, while the mark in child 5 goes with isUp alone. The two
        // level 6 cases tell these apart.
        EXPECT_EQ(engine::ChildComponent<engine::Text>(*entries[i], 1)->color, c.pinkName ? pink : templateName);
        EXPECT_EQ(entries[i]->transform().GetChild(5)->gameObject().activeSelf(), c.isUp);
        EXPECT_EQ(Label(*entries[i], {1}), "某人");
    }
}

TEST_F(SitePagesTest, ThePlayersCommentGoesOnTopAsTheUploaders) {
    site->upName = "小窝UP";
    AddVideo("v").comments.emplace_back("早来的", "路人", 1);
    OpenVideo(0);
    const std::string info = kInfo + "0/";
    Run("tap " + info + "SendButton");
    EXPECT_EQ(DumpSection("site")["infoPanel"]["text"].GetString(), std::string("评论不能为空！"));
    EXPECT_EQ(site->videos[0].comments.size(), 1u);
    Run("tap " + kContent + "InfoPanel/Box/OkButton");

    Run("type " + info + "CommentInput 谢谢大家");
    Run("tap " + info + "SendButton");
    ASSERT_EQ(site->videos[0].comments.size(), 2u);
    // The page is not opened again here: sending must itself put the entry on top and refresh the
    // count.
    const engine::GameObject& top = *Entries(kComments).front();
    EXPECT_EQ(Label(top, {3}), "谢谢大家");
    EXPECT_EQ(Label(top, {1}), "小窝UP");
    EXPECT_EQ(Label(top, {2, 0}), "Lv6");
    EXPECT_TRUE(top.transform().GetChild(5)->gameObject().activeSelf());
    EXPECT_EQ(Label(info + "CommentCount"), "2 评论");
    EXPECT_EQ(Entries(kComments).size(), 2u);
}

// A page that names no video (never opened, or its video gone) takes no comment, with a log line.
TEST_F(SitePagesTest, ACommentForAPageThatNamesNoVideoDoesNothing) {
    AddVideo("v");
    const std::string authored = kInfo + "VideoContent/";
    // Text is typed in so that an empty comment cannot be the reason for the refusal.
    Run("type " + authored + "CommentInput 你好");
    engine::ClearLog();
    site->CreateNewComment();
    EXPECT_TRUE(site->videos[0].comments.empty());
    EXPECT_TRUE(HasLogLine("ZodadivoManager: the video page names no video (\"VideoContent\")"));

    OpenVideo(0);
    // The page still carries the name 0, a valid number that now matches no video.
    site->videos.clear();
    engine::ClearLog();
    Run("type " + kInfo + "0/CommentInput 你好");
    Run("tap " + kInfo + "0/SendButton");
    EXPECT_TRUE(HasLogLine("ZodadivoManager: the video page names no video (\"0\")"));
    // Unlike an empty comment, this refusal shows the player no message.
    EXPECT_FALSE(DumpSection("site")["infoPanel"]["active"].GetBool());
}

TEST_F(SitePagesTest, TheDumpShowsTheEntriesThePageAndItsCommentsAsShown) {
    site->upName = "小窝UP";
    Video& video = AddVideo("标题", 1);
    video.views = 12344;  // the opening makes it 12,345
    video.comments.emplace_back("好看", "Zu用户7", 3);
    // Without a level, a comment is the uploader's own: the dump below shows it as Lv6 with isUp
    // set.
    video.comments.emplace_back("谢谢", "小窝UP");
    OpenVideo(0);
    // entry and page refer into this document, so it must outlive them.
    const rapidjson::Document dump = DumpSection("site");
    const auto& entry = dump["management"]["entries"][0];
    EXPECT_EQ(dump["management"]["countText"].GetString(), std::string("全部稿件（1）"));
    EXPECT_EQ(entry["name"].GetString(), std::string("0"));
    EXPECT_EQ(entry["title"].GetString(), std::string("标题"));
    EXPECT_EQ(entry["views"].GetString(), std::string("1.2万")) << "as shown before the opening";
    EXPECT_EQ(entry["comments"].GetString(), std::string("2"));
    const auto& page = dump["videoPage"];
    EXPECT_EQ(page["name"].GetString(), std::string("0"));
    EXPECT_EQ(page["views"].GetString(), std::string("1.2万 播放"));
    EXPECT_EQ(page["commentCount"].GetString(), std::string("2 评论"));
    EXPECT_FALSE(page["noComment"].GetBool());
    ASSERT_EQ(page["comments"].Size(), 2u);
    EXPECT_EQ(page["comments"][0]["text"].GetString(), std::string("谢谢"));
    EXPECT_EQ(page["comments"][0]["level"].GetString(), std::string("Lv6"));
    EXPECT_TRUE(page["comments"][0]["isUp"].GetBool());
    EXPECT_EQ(page["comments"][1]["name"].GetString(), std::string("Zu用户7"));
    EXPECT_FALSE(page["comments"][1]["isUp"].GetBool());
}

TEST_F(SitePagesTest, TheDayChangeHidesTheNewDataNote) {
    OpenManagement();
    engine::GameObject& note = Object(kPages + "ManagementPage/NewDataNote");
    // Ties the name to the position: the note must stay the page's fourth child.
    EXPECT_EQ(&note.transform(), Object(kPages + "ManagementPage").transform().GetChild(3));
    EXPECT_TRUE(note.activeSelf());
    site->NextDay();
    EXPECT_FALSE(note.activeSelf());
}

}  // namespace
