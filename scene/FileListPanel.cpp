/*
 * Builds a box with a title, a close button, an empty-list hint and a scrolling grid, then hands
 * the grid's control what it needs to fill itself: the hint, the kind of file and an item to copy.
 * That item is made under the templates holder, outside the list, with its button and FileControl
 * already joined. Closing only deactivates the panel, so the list and its control stay for the
 * next opening.
 */
#include "scene/FileListPanel.h"

#include "editor/ChooseFileContentControl.h"
#include "editor/FileControl.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec2 kItem{380, 70};  // rows are 80 units apart (ChooseFileContentControl)
// Four items, three gaps of 10 and a padding of 10 at either side: 1520 + 30 + 20 = 1570.
// BuildItems sets the same gap and padding, so change them together.
constexpr float kListWidth = 4 * kItem.x + 3 * 10 + 2 * 10;
constexpr float kHeader = 150.0f;  // the title and the close button above the list

void Decoration(GameObject& object) { object.GetComponent<engine::Image>()->raycastTarget = false; }

// An item: an icon (child 0), the name label (child 1), a divider (child 2) and the score label (child 3).
GameObject& BuildItem(GameObject& templates, const FileListLook& look) {
    GameObject& item = ui::MakePanel(templates, look.isVideoFile ? "VideoFile" : "FileIcon",
                                     {{0, 1}, {0, 0}, kItem}, look.itemFace, "button");
    auto& button = item.AddComponent<engine::Button>();
    Decoration(ui::MakePanel(item, "Icon", {{0, 0.5f}, {12, 0}, {46, 46}}, look.icon, "button"));
    ui::MakeLabel(item, "Name", "", {{0, 0.5f}, {70, 0}, {200, 60}}, 30, look.itemInk,
                  engine::TextAnchor::MiddleLeft);
    // The divider and the score label are built for raw videos too, which keeps the child indices
    // the same for both kinds.
    Decoration(ui::MakePanel(item, "Divider", {{0, 0.5f}, {274, 0}, {2, 44}}, look.score));
    ui::MakeLabel(item, "Score", "", {{1, 0.5f}, {-12, 0}, {96, 60}}, 30, look.score,
                  engine::TextAnchor::MiddleRight);
    auto& control = item.AddComponent<FileControl>();
    control.chooseFileButton = &button;
    control.isVideoFile = look.isVideoFile;
    return item;
}

// The scrolling content that the list fills, four items per row.
ChooseFileContentControl& BuildItems(GameObject& box, const FileListLook& look) {
    // Fills the box below the header and leaves 30 units at the bottom: a box 800 high gets a list
    // 620 high, the smallest one of 300 still 120.
    auto& scroll = ui::MakeScrollView(
        box, "List", {{0.5f, 1}, {0, -kHeader}, {kListWidth, look.boxHeight - kHeader - 30}});
    GameObject& view = scroll.gameObject();
    scroll.horizontal = false;
    GameObject& items =
        ui::MakeRect(view, "Content", {{0.5f, 1}, {0, 0}, {0, ChooseFileContentControl::kMargin}});
    auto* rect = items.GetComponent<engine::RectTransform>();
    // Anchored to both sides of the view, the content's width of 0 means exactly as wide as the
    // view.
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    scroll.content = rect;
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kItem;
    // The gap is what the row step leaves over: 80 - 70 = 10. Taking it from the control's
    // constant keeps the grid's rows where the control counts them.
    grid.spacing = {10, ChooseFileContentControl::kRowHeight - kItem.y};
    grid.padding = {10, 10};
    grid.constraintCount = ChooseFileContentControl::kPerRow;
    return items.AddComponent<ChooseFileContentControl>();
}

}  // namespace

GameObject& BuildFileListPanel(GameObject& parent, const FileListLook& look, GameObject& templates) {
    GameObject& panel = ui::MakeBackdrop(parent, look.name, palette::kDim);
    GameObject& box =
        ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {kListWidth + 60, look.boxHeight}}, look.box);
    ui::MakeLabel(box, "Title", look.title, {{0, 1}, {30, -20}, {800, 80}}, 48, look.ink,
                  engine::TextAnchor::MiddleLeft);
    ui::MakeButton(box, "CloseButton", "关闭", {{1, 1}, {-20, -16}, {200, 120}}, look.closeButton)
        .AddListener(panel, &GameObject::SetActive, false);
    GameObject& tip = ui::MakeLabel(box, "ChooseVideoTip", look.emptyHint,
                                    {{0.5f, 0.5f}, {0, -40}, {kListWidth, 90}}, 40, look.ink)
                          .gameObject();
    ChooseFileContentControl& list = BuildItems(box, look);
    list.chooseVideoTip = &tip;
    // The kind also picks which prefab field gets the template below; the other one is left
    // untouched.
    list.isVideoFile = look.isVideoFile;
    (look.isVideoFile ? list.videoFilePrefab : list.fileIconPrefab) = &BuildItem(templates, look);
    panel.SetActive(false);
    return panel;
}

}  // namespace desktop
