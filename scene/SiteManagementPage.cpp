// The site's management page: "全部稿件（n）" over a clipped, scrolling list of the channel's videos, oldest
// at the top, one row per video (cover, title, five short counts) that opens the video's page. Child 3 is
// the note that new uploads get their figures the next day: the day change hides it.
#include <array>
#include <string>

#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/VideoContentHeighControl.h"
#include "videosite/VideoItemControl.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

// In the entry's order of counts: views, comments, coins, collections, likes.
constexpr std::array<const char*, VideoContentHeighControl::kCounts> kCountCaptions{"播放", "评论", "投币",
                                                                                    "收藏", "点赞"};
constexpr float kRowHeight = VideoContentHeighControl::kEntryHeight - 10;  // the rest is the gap between rows
constexpr glm::vec2 kCover{160, 90};
constexpr float kCountWidth = 210.0f;
constexpr float kListTop = 120.0f;
constexpr glm::vec4 kNoteBack{1.0f, 0.93f, 0.95f, 1.0f};  // the accent, faint

// A picture inside a button: it lets the press through to the button.
GameObject& MakePicture(GameObject& parent, const std::string& name, const ui::Placement& at, glm::vec4 color,
                        const std::string& sprite) {
    GameObject& picture = ui::MakePanel(parent, name, at, color, sprite);
    picture.GetComponent<engine::Image>()->raycastTarget = false;
    return picture;
}

GameObject& BuildCounts(GameObject& entry) {
    GameObject& counts =
        ui::MakeRect(entry, "Counts", {{0, 0}, {200, 10}, {kCountWidth * kCountCaptions.size(), 40}});
    for (size_t k = 0; k < kCountCaptions.size(); ++k) {
        GameObject& cell = ui::MakeRect(counts, std::string("Count") + std::to_string(k),
                                        {{0, 0.5f}, {kCountWidth * k, 0}, {kCountWidth, 40}});
        ui::MakeLabel(cell, "Caption", kCountCaptions[k], {{0, 0.5f}, {0, 0}, {70, 40}}, 30, site::kMuted,
                      engine::TextAnchor::MiddleLeft);
        ui::MakeLabel(cell, "Value", "0", {{0, 0.5f}, {70, 0}, {kCountWidth - 80, 40}}, 30, site::kInk,
                      engine::TextAnchor::MiddleLeft);
    }
    return counts;
}

// The entry: 0 the cover, 1 the title, 2 the counts (each: 0 caption, 1 value), 3 the way to its page.
GameObject& BuildEntry(GameObject& templates) {
    GameObject& entry = ui::MakePanel(templates, "VideoItem", {}, site::kBack, "button");
    entry.GetComponent<engine::RectTransform>()->StretchAcrossTop(kRowHeight, 20);
    entry.AddComponent<engine::Button>();
    entry.AddComponent<VideoItemControl>();
    MakePicture(entry, "Cover", {{0, 0.5f}, {14, 0}, {kCover.x, kCover.y}}, palette::kWhite, "");
    ui::MakeLabel(entry, "Title", "", {{0, 1}, {200, -6}, {1100, 46}}, 36, site::kInk,
                  engine::TextAnchor::MiddleLeft)
        .wrap = false;
    BuildCounts(entry);
    ui::MakeLabel(entry, "Open", "查看 ›", {{1, 0.5f}, {-30, 0}, {160, 60}}, 32, site::kAccent,
                  engine::TextAnchor::MiddleRight);
    return entry;
}

VideoContentHeighControl& BuildList(GameObject& page) {
    auto& scroll = ui::MakeScrollView(page, "List", {});
    GameObject& view = scroll.gameObject();
    view.GetComponent<engine::RectTransform>()->Stretch(0, 10, 0, kListTop);
    GameObject& content = ui::MakeRect(view, "Content", {});
    content.GetComponent<engine::RectTransform>()->StretchAcrossTop(VideoContentHeighControl::kMargin);
    scroll.content = content.GetComponent<engine::RectTransform>();
    return content.AddComponent<VideoContentHeighControl>();
}

void BuildNewDataNote(GameObject& page) {
    GameObject& note =
        ui::MakePanel(page, "NewDataNote", {{1, 1}, {-40, -30}, {620, 60}}, kNoteBack, "button");
    ui::MakeFillLabel(note, "Text", "新投稿的播放和收益，睡一觉明天再来看", 30, site::kAccent, 6);
}

}  // namespace

GameObject& BuildSiteManagementPage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakePanel(pages, "ManagementPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    engine::Text& count =
        ui::MakeLabel(page, "VideoCountText", "全部稿件（0）", {{0, 1}, {40, -24}, {600, 70}}, 44, site::kInk,
                      engine::TextAnchor::MiddleLeft);
    ui::MakePanel(page, "CountMark", {{0, 1}, {40, -98}, {96, 8}}, site::kAccent, "");
    VideoContentHeighControl& list = BuildList(page);
    BuildNewDataNote(page);  // child 3, which the day change hides
    GameObject& templates = ui::MakeRect(page, "Templates", {});
    list.itemTemplate = &BuildEntry(templates);
    list.videoCountText = &count;
    templates.SetActive(false);
    site.managementPagePanel = &page;
    return page;
}

}  // namespace desktop
