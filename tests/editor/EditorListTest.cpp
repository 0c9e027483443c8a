// Lr's lists in the real game: game files four per row with their labels and the height that fits them,
// the raw videos' list, and the hints of empty lists.
#include <gtest/gtest.h>

#include <optional>

#include "editor/ChooseFileContentControl.h"
#include "platform/ui/RectTransform.h"
#include "tests/editor/EditorFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

// Each test starts seated with Lr open. Tests write straight into the managers' vectors and then
// reopen a list to see the change, because items are made only when a panel opens.
class EditorListTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        OpenLr();
    }
    // Opens the list afresh (it is built at each opening).
    engine::GameObject& OpenList(const std::string& panel, const std::string& button) {
        // Closing the panel first matters when a test opens the same list repeatedly: the tap then
        // brings a new opening, built from the manager's present contents. The returned object is
        // the container whose children are the items.
        Object(std::string(kContent) + panel).SetActive(false);
        Tap(std::string(kContent) + button);
        Run("frames 1");  // the hint follows in the frame step
        return Object(std::string(kContent) + panel + "/Box/List/Content");
    }
    engine::GameObject& GameFiles() { return OpenList("ChooseFilePanel", "ChooseFileButton"); }
    static float Height(const engine::GameObject& content) {
        return content.GetComponent<engine::RectTransform>()->sizeDelta.y;
    }
    // Both numbers are sibling positions: `item` picks the entry in the list, `child` the part
    // inside it. In a game file's item, child 1 holds the name and child 3 the score.
    static std::string Label(const engine::GameObject& content, int item, int child) {
        return engine::ChildComponent<engine::Text>(content.transform().GetChild(item)->gameObject(), child)->text;
    }
    // Replaces whatever files exist with IDs 0 to count - 1, all of game 3, without going through
    // CreateNewGameFile. An open list does not count as updated until OpenList runs again.
    void SetFiles(int count) {
        std::vector<GameFile>& files = Find<GameFileManager>()->gameFiles;
        files.clear();
        for (int i = 0; i < count; ++i) files.emplace_back(i, 3, 10 * i);
    }
};

TEST_F(EditorListTest, TheHeightFitsFourItemsPerRow) {
    // One row needs 90 and each further row adds 80: five items take two rows, 90 + 80 = 170, and
    // nine take three, 90 + 160 = 250. Four and eight check that a full row does not start
    // another.
    const std::pair<int, float> cases[] = {{1, 90}, {4, 90}, {5, 170}, {8, 170}, {9, 250}};
    for (const auto& [count, height] : cases) {
        SetFiles(count);
        engine::GameObject& content = GameFiles();
        EXPECT_EQ(content.transform().childCount(), count);
        EXPECT_EQ(Height(content), height) << count << " items";
        EXPECT_EQ(content.GetComponent<engine::RectTransform>()->sizeDelta.x, 0.0f) << "the container's width";
    }
    // Emptied, the list shows only the hint and keeps its height.
    SetFiles(0);
    engine::GameObject& content = GameFiles();
    EXPECT_EQ(content.transform().childCount(), 0);
    // The 250 is left from the nine-item case, so this check depends on that case being last in
    // the table.
    EXPECT_EQ(Height(content), 250.0f);
    EXPECT_TRUE(Object(std::string(kContent) + "ChooseFilePanel/Box/ChooseVideoTip").activeSelf());
    EXPECT_STREQ(Object(std::string(kContent) + "ChooseFilePanel/Box/ChooseVideoTip").GetComponent<engine::Text>()->text.c_str(),
                 "暂无录像文件，先去录制游戏吧");
}

TEST_F(EditorListTest, ItemsNameTheirFileAndScore) {
    // An ID of 7 on the only file tells the ID apart from the position 0 in the checks below.
    Find<GameFileManager>()->gameFiles = {GameFile(7, 3, 120)};
    engine::GameObject& content = GameFiles();
    ASSERT_EQ(content.transform().childCount(), 1);
    EXPECT_EQ(Label(content, 0, 1), "录像文件7");
    EXPECT_EQ(Label(content, 0, 3), "120分");
    EXPECT_EQ(content.transform().GetChild(0)->GetChild(1)->gameObject().name, "7");
    EXPECT_FALSE(Object(std::string(kContent) + "ChooseFilePanel/Box/ChooseVideoTip").activeSelf());
}

TEST_F(EditorListTest, TheRawVideoListNamesEachVideoAndHintsWhenEmpty) {
    engine::GameObject& empty = OpenList("RawVideoPanel", "RawVideoButton");
    EXPECT_EQ(empty.transform().childCount(), 0);
    EXPECT_STREQ(Object(std::string(kContent) + "RawVideoPanel/Box/ChooseVideoTip").GetComponent<engine::Text>()->text.c_str(),
                 "暂无视频文件");
    EXPECT_TRUE(Object(std::string(kContent) + "RawVideoPanel/Box/ChooseVideoTip").activeSelf());

    // Set while the panel is still open from the empty check; OpenList closes and reopens it,
    // which brings the item in. ID 2 at position 0 again separates ID from index, including in the
    // choice made by the tap.
    Find<EditManager>()->rawVideos = {RawVideo(2, 3, 150, 69.0f)};
    engine::GameObject& content = OpenList("RawVideoPanel", "RawVideoButton");
    ASSERT_EQ(content.transform().childCount(), 1);
    EXPECT_EQ(Label(content, 0, 1), "视频文件2");
    EXPECT_EQ(content.transform().GetChild(0)->GetChild(1)->gameObject().name, "2");
    EXPECT_EQ(Height(content), 90.0f);
    // The video site takes the choice by ID.
    Tap(std::string(kContent) + "RawVideoPanel/Box/List/Content/VideoFile");
    EXPECT_EQ(Find<ZodadivoManager>()->chosenRawVideoID, std::optional<int>(2));
}

}  // namespace
