// The site's video page: a back button to the management page (child 0) and a scrolling view (child 1) of
// the video's header card (cover, title, views, the uploader, likes, coins and collections, the comment
// input with its send button and the comment count) over the comments, newest first, or the note that
// there are none. The header's content object is child 1 → 0 → 0 → 0 → 0 of the page.
#include <array>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PageGroup.h"
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/VideoPageCommentControl.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;
using Comments = VideoPageCommentControl;

constexpr float kRail = 240.0f;  // the back button's column
constexpr glm::vec2 kCover{480, 270};
// The text column starts 40 units right of the cover, at 480 + 40 = 520; the title, figures,
// uploader and comment input are placed from it.
constexpr float kInfoLeft = kCover.x + 40;
constexpr float kHeader = Comments::kPageMargin - 10;  // the comments start here, 10 above the page margin
constexpr glm::vec4 kAvatar{0.86f, 0.87f, 0.90f, 1.0f};
constexpr glm::vec4 kDivider{0.92f, 0.92f, 0.94f, 1.0f};

// Both anchors and the pivot go to the parent's top left corner, so a position further down has a
// negative y. While the anchors coincide, sizeDelta is the plain size; a caller that widens
// anchorMax.x afterwards turns its x into an amount added to the parent's width.
void AnchorTopLeft(GameObject& object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
}

engine::Text& TopLeftLabel(GameObject& parent, const std::string& name, const std::string& text, glm::vec2 at,
                           glm::vec2 size, float fontSize, glm::vec4 color) {
    engine::Text& label = ui::MakeLabel(parent, name, text, {{0, 1}, at, size}, fontSize, color,
                                        engine::TextAnchor::MiddleLeft);
    // Text stays on one line, so a long title can't break into the views row below it.
    label.wrap = false;
    return label;
}

// A figure: 0 its caption, 1 its value.
void BuildFigure(GameObject& info, const char* name, const char* caption, float x) {
    // The caption's 70 units and the value's 170 fill the figure's 240.
    GameObject& figure = ui::MakeRect(info, name, {{0, 1}, {x, -140}, {240, 56}});
    TopLeftLabel(figure, "Caption", caption, {0, 0}, {70, 56}, 30, site::kMuted);
    TopLeftLabel(figure, "Value", "0", {70, 0}, {170, 56}, 36, site::kInk);
}

// The uploader: the pink "UP" tag and the name, which follows the channel's name.
void BuildUploader(GameObject& info, ZodadivoManager& site) {
    // Starts at 520 + 320 = 840, clear of the views label, which runs from 520 to 820 in the same
    // row.
    GameObject& uploader = ui::MakeRect(info, "Uploader", {{0, 1}, {kInfoLeft + 320, -80}, {600, 50}});
    GameObject& tag = ui::MakePanel(uploader, "Tag", {{0, 0.5f}, {0, 0}, {60, 34}}, site::kAccent, "button");
    ui::MakeFillLabel(tag, "Text", "UP", 30, palette::kWhite, 2);
    // The name is created empty and its label handed to the manager, whose list of name texts is
    // how it gets filled. Its x of 72 leaves 12 units after the 60-unit tag.
    site.nameTexts.push_back(&TopLeftLabel(uploader, "Name", "", {72, 0}, {520, 50}, 30, site::kInk));
}

engine::InputField& BuildCommentInput(GameObject& info, const ui::Placement& at) {
    GameObject& box = ui::MakePanel(info, "CommentInput", at, site::kBack, "button");
    auto& input = box.AddComponent<engine::InputField>();
    input.characterLimit = 80;
    // One box serves both labels, so typed text begins exactly where the placeholder stood. With
    // 24 units free at either end, the 780-unit input leaves 732 for text.
    const ui::Placement inside{{0, 0.5f}, {24, 0}, {at.size.x - 48, at.size.y}};
    input.placeholder = &ui::MakeLabel(box, "Placeholder", "发一条友善的评论", inside, 32, site::kMuted,
                                       engine::TextAnchor::MiddleLeft)
                             .gameObject();
    input.textComponent =
        &ui::MakeLabel(box, "Text", "", inside, 32, site::kInk, engine::TextAnchor::MiddleLeft);
    return input;
}

// The content object, children in the order the manager fills them.
void BuildInfo(GameObject& card, ZodadivoManager& site) {
    // The order of creation fixes the child indices: 0 title, 1 views, 2 cover, 3 likes, 4 coins,
    // 5 collections, 6 uploader, 7 send button, 8 comment count, 9 comment input. Moving a line or
    // inserting a child shifts the later ones, even where the layout on screen stays the same.
    GameObject& info = ui::MakeRect(card, "VideoContent", {});
    info.GetComponent<engine::RectTransform>()->Stretch(20, 10, 20, 20);
    TopLeftLabel(info, "Title", "", {kInfoLeft, 0}, {1000, 70}, 46, site::kInk);
    TopLeftLabel(info, "Views", "0 播放", {kInfoLeft, -80}, {300, 50}, 30, site::kMuted);
    GameObject& cover = ui::MakePanel(info, "Cover", {{0, 1}, {0, 0}, kCover}, palette::kWhite, "");
    cover.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    BuildFigure(info, "Likes", "点赞", kInfoLeft);
    // Steps of 260 leave 20 units between figures 240 wide.
    BuildFigure(info, "Coins", "投币", kInfoLeft + 260);
    BuildFigure(info, "Collections", "收藏", kInfoLeft + 520);
    BuildUploader(info, site);
    // Shares the input's top at -210, and starts at 1320, 20 units past the input's right end at
    // 1300. The figures above end at -196.
    engine::Button& send = ui::MakeButton(info, "SendButton", "发送",
                                          {{0, 1}, {kInfoLeft + 800, -210}, {200, kTouch}}, site::kAccent);
    // The listener passes no argument, so the manager has to fetch the typed text itself.
    send.AddListener(site, &ZodadivoManager::CreateNewComment);
    TopLeftLabel(info, "CommentCount", "0 评论", {0, -kCover.y - 6}, {kCover.x, 50}, 34, site::kInk);
    BuildCommentInput(info, {{0, 1}, {kInfoLeft, -210}, {780, kTouch}});
}

// A comment: 0 the avatar, 1 the name, 2 the level badge (0 its text), 3 the text, 4 the divider, 5 the
// uploader mark.
GameObject& BuildCommentTemplate(GameObject& templates) {
    // The size comes from the same constants as the grid's cells in BuildComments, so the parts
    // placed here keep their fit in the list.
    GameObject& entry = ui::MakeRect(templates, "Comment",
                                     {{0, 1}, {0, 0}, {Comments::kHolderWidth, Comments::kEntryHeight}});
    ui::MakePanel(entry, "Avatar", {{0, 1}, {6, -8}, {46, 46}}, kAvatar, "button");
    // Two rows of 30-unit text in the entry's fixed height: the name with its badges, then the comment.
    TopLeftLabel(entry, "Name", "", {64, -1}, {170, 32}, 30, site::kMuted);
    // The first row runs left to right without overlap: name 64 to 234, level badge 238 to 302,
    // uploader mark 310 to 366.
    GameObject& badge = ui::MakePanel(entry, "Level", {{0, 1}, {238, -1}, {64, 32}}, site::kMuted, "button");
    ui::MakeFillLabel(badge, "Text", "Lv0", 30, palette::kWhite, 1);
    TopLeftLabel(entry, "Text", "", {64, -33}, {Comments::kHolderWidth - 72, 32}, 30, site::kInk);
    // Anchored to the bottom left, so it follows the entry's lower edge if the height constant
    // changes.
    ui::MakePanel(entry, "Divider", {{0, 0}, {64, 0}, {Comments::kHolderWidth - 64, 2}}, kDivider, "");
    GameObject& mark = ui::MakePanel(entry, "UpMark", {{0, 1}, {310, -1}, {56, 32}}, site::kAccent, "button");
    ui::MakeFillLabel(mark, "Text", "UP", 30, palette::kWhite, 1);
    // Copies start without the mark; whatever fills an entry has to switch it on.
    mark.SetActive(false);
    return entry;
}

GameObject& BuildHeader(GameObject& content, ZodadivoManager& site) {
    GameObject& header = ui::MakeRect(content, "Header", {});
    AnchorTopLeft(header, {0, 0}, {0, kHeader});
    auto* rect = header.GetComponent<engine::RectTransform>();
    // Must follow AnchorTopLeft, which sets both anchors to the left edge. With a sizeDelta.x of 0
    // the header is then as wide as the content.
    rect->anchorMax.x = 1;
    GameObject& card = ui::MakeRect(header, "Card", {});
    card.GetComponent<engine::RectTransform>()->Stretch();
    BuildInfo(card, site);
    return header;
}

void BuildComments(GameObject& content, Comments& comments) {
    GameObject& holder = ui::MakeRect(content, "Comments", {});
    // The starting height is the margin alone, which is that of a list with no entries.
    AnchorTopLeft(holder, {20, -kHeader}, {Comments::kHolderWidth, Comments::kHolderMargin});
    auto& grid = holder.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {Comments::kHolderWidth, Comments::kEntryHeight};
    grid.spacing = {0, 0};
    // Half the margin above the entries and half below add up to the holder's starting height.
    grid.padding = {0, Comments::kHolderMargin / 2};
    grid.constraintCount = 1;
    comments.commentsParent = &holder;
    // A child of the content, not of the holder, where the grid would lay it out as if it were a
    // comment.
    comments.noCommentText = &TopLeftLabel(content, "NoCommentText", "还没有评论，快来抢沙发吧",
                                           {40, -kHeader - 20}, {800, 60}, 32, site::kMuted)
                                  .gameObject();
}

}  // namespace

// Expects a PageGroup on `pages` already, since the back button's listener dereferences it.
GameObject& BuildSiteVideoPage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakePanel(pages, "VideoPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    ui::MakeButton(page, "BackButton", "‹ 返回", {{0, 1}, {20, -20}, {200, kTouch}}, site::kInk)
        .AddListener(*pages.GetComponent<engine::PageGroup>(), &engine::PageGroup::Show,
                     static_cast<int>(SitePage::Management));
    auto& scroll = ui::MakeScrollView(page, "Scroll", {});
    GameObject& view = scroll.gameObject();
    // The left inset of 240 keeps the view clear of the back button, which spans 20 to 220.
    view.GetComponent<engine::RectTransform>()->Stretch(kRail, 10, 20, 20);
    GameObject& content = ui::MakeRect(view, "Content", {});
    AnchorTopLeft(content, {0, 0}, {0, Comments::kPageMargin});
    content.GetComponent<engine::RectTransform>()->anchorMax.x = 1;
    scroll.content = content.GetComponent<engine::RectTransform>();
    auto& comments = content.AddComponent<Comments>();
    // Comes before BuildComments so that the header is the content's child 0, as the path to the
    // header's content object requires.
    BuildHeader(content, site);
    BuildComments(content, comments);
    // Made after the back button and the scroll view, which keeps those two at child 0 and 1.
    GameObject& templates = ui::MakeRect(page, "Templates", {});
    comments.commentTemplate = &BuildCommentTemplate(templates);
    // Switching off the parent hides the template but leaves its own flag on, so a copy placed
    // under the comments holder shows without being activated.
    templates.SetActive(false);
    site.videoPagePanel = &page;
    site.videoPageCommentControl = &comments;
    return page;
}

}  // namespace desktop
