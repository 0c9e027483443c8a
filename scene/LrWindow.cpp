// Lr's window, as its content builder authors it: the choose-file button (or, while editing, the chosen
// file's icon and name), the editing panel with the percentage, the hint while no file is chosen, the
// editing game's track, the list of game files and the list of raw videos (four per row), and the
// editor's message box. The edit's manager goes on an object of its own at the scene's root, active from
// the start, so that it takes part in saving.
#include "editor/ChooseFileContentControl.h"
#include "editor/EditManager.h"
#include "editor/FileControl.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "scene/AppTable.h"
#include "scene/Desktop.h"
#include "scene/LrTrack.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec4 kEditorBack{0.17f, 0.18f, 0.22f, 1.0f};
constexpr glm::vec4 kItemFace{0.26f, 0.30f, 0.40f, 1.0f};
constexpr glm::vec4 kSoftWhite{0.85f, 0.88f, 0.95f, 1.0f};
constexpr glm::vec2 kItem{380, 70};
constexpr float kListWidth = 4 * kItem.x + 3 * 10 + 2 * 10;

struct ListLook {
    const char* name;
    const char* title;
    const char* emptyHint;
    bool isVideoFile;
};
constexpr ListLook kGameFiles{"ChooseFilePanel", "选择录像文件", "暂无录像文件，先去录制游戏吧", false};
constexpr ListLook kRawVideos{"RawVideoPanel", "我的视频文件", "暂无视频文件", true};

// An item: an icon (child 0), the name label (child 1), a divider (child 2) and the score label (child 3).
GameObject& BuildItem(GameObject& templates, const ListLook& look) {
    GameObject& item = ui::MakePanel(templates, look.isVideoFile ? "VideoFile" : "FileIcon", {{0, 1}, {0, 0}, kItem},
                                     kItemFace, "button");
    auto& button = item.AddComponent<engine::Button>();
    ui::MakePanel(item, "Icon", {{0, 0.5f}, {12, 0}, {46, 46}}, look.isVideoFile ? palette::kAccent : palette::kCalm,
                  "button")
        .GetComponent<engine::Image>()->raycastTarget = false;
    ui::MakeLabel(item, "Name", "", {{0, 0.5f}, {70, 0}, {200, 60}}, 30, palette::kWhite,
                  engine::TextAnchor::MiddleLeft);
    ui::MakePanel(item, "Divider", {{0, 0.5f}, {274, 0}, {2, 44}}, kSoftWhite).GetComponent<engine::Image>()->raycastTarget =
        false;
    ui::MakeLabel(item, "Score", "", {{1, 0.5f}, {-12, 0}, {96, 60}}, 28, palette::kGold, engine::TextAnchor::MiddleRight);
    auto& control = item.AddComponent<FileControl>();
    control.chooseFileButton = &button;
    control.isVideoFile = look.isVideoFile;
    return item;
}

// A modal panel over the content: its title, a close button, the hint and the scrolling list.
GameObject& BuildList(GameObject& content, const ListLook& look, GameObject& templates) {
    GameObject& panel = ui::MakeBackdrop(content, look.name, palette::kDim);
    GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {kListWidth + 60, 640}}, palette::kPaper);
    ui::MakeLabel(box, "Title", look.title, {{0, 1}, {30, -20}, {800, 80}}, 48, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    ui::MakeButton(box, "CloseButton", "关闭", {{1, 1}, {-20, -16}, {200, 90}}, palette::kCalm)
        .AddListener(panel, &GameObject::SetActive, false);
    GameObject& tip = ui::MakeLabel(box, "ChooseVideoTip", look.emptyHint, {{0.5f, 0.5f}, {0, -40}, {kListWidth, 90}}, 40,
                                    palette::kInk)
                          .gameObject();
    GameObject& view = ui::MakeRect(box, "List", {{0.5f, 1}, {0, -120}, {kListWidth, 490}});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    GameObject& items = ui::MakeRect(view, "Content", {{0.5f, 1}, {0, 0}, {0, ChooseFileContentControl::kMargin}});
    auto* rect = items.GetComponent<engine::RectTransform>();
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    scroll.content = rect;
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kItem;
    grid.spacing = {10, ChooseFileContentControl::kRowHeight - kItem.y};
    grid.padding = {10, 10};
    grid.constraintCount = ChooseFileContentControl::kPerRow;
    auto& list = items.AddComponent<ChooseFileContentControl>();
    list.chooseVideoTip = &tip;
    list.isVideoFile = look.isVideoFile;
    (look.isVideoFile ? list.videoFilePrefab : list.fileIconPrefab) = &BuildItem(templates, look);
    panel.SetActive(false);
    return panel;
}

GameObject& BuildMessageBox(GameObject& content, EditManager& manager) {
    GameObject& panel = ui::MakeBackdrop(content, "InfoPanel", palette::kDim);
    GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {1000, 380}}, palette::kPaper);
    manager.infoText = &ui::MakeLabel(box, "Text", "", {{0.5f, 1}, {0, -40}, {920, 190}}, 44, palette::kInk);
    ui::MakeButton(box, "CloseButton", "确定", {{0.5f, 0}, {0, 36}, {260, 120}}, palette::kCalm)
        .AddListener(panel, &GameObject::SetActive, false);
    panel.SetActive(false);
    return panel;
}

struct TopBar {
    engine::Button& chooseFile;
    engine::Button& rawVideos;
};

// The top bar: the choose-file button and, in its place while editing, the chosen file; the raw videos.
// Built before the panels that its buttons open, so that those cover it.
TopBar BuildTopBar(GameObject& content, EditManager& manager) {
    engine::Button& choose =
        ui::MakeButton(content, "ChooseFileButton", "选择录像文件", {{0, 1}, {40, -30}, {420, kTouch}}, palette::kAccent);
    manager.chooseFileButton = &choose.gameObject();
    GameObject& chosen = ui::MakePanel(content, "FileChosenIcon", {{0, 1}, {40, -30}, {520, kTouch}}, kItemFace);
    ui::MakePanel(chosen, "Icon", {{0, 0.5f}, {16, 0}, {80, 80}}, palette::kCalm, "button");
    manager.chosenFileText = &ui::MakeLabel(chosen, "ChosenFileText", "", {{0, 0.5f}, {120, 0}, {380, 90}}, 44,
                                            palette::kWhite, engine::TextAnchor::MiddleLeft);
    chosen.SetActive(false);
    manager.fileChosenIcon = &chosen;
    return {choose, ui::MakeButton(content, "RawVideoButton", "我的视频", {{1, 1}, {-40, -30}, {320, kTouch}}, palette::kCalm)};
}

void BuildEditingText(GameObject& content, EditManager& manager, EditGameControl& control) {
    GameObject& panel = ui::MakePanel(content, "EditingTextPanel", {{0.5f, 1}, {0, -30}, {620, kTouch}}, kItemFace);
    ui::MakeLabel(panel, "Label", "剪辑中  得分", {{0, 0.5f}, {24, 0}, {360, 90}}, 44, palette::kWhite,
                  engine::TextAnchor::MiddleLeft);
    control.editScoreText = &ui::MakeLabel(panel, "EditScoreText", "0%", {{1, 0.5f}, {-24, 0}, {200, 100}}, 60,
                                           palette::kGold, engine::TextAnchor::MiddleRight);
    panel.SetActive(false);
    manager.editingTextPanel = &panel;
    manager.noVideoSourceText = &ui::MakeLabel(content, "NoVideoSourceText", "请先选择一个录像文件，再把素材拨到对应的轨道",
                                               {{0.5f, 0}, {0, 60}, {1600, 80}}, 40, kSoftWhite)
                                     .gameObject();
    ui::MakeLabel(content, "Help", "摇杆上下换轨道，向左加速：把每个素材送到同色轨道", {{0.5f, 1}, {0, -170}, {1600, 60}}, 34,
                  kSoftWhite);
}

}  // namespace

void BuildLrContent(GameObject& window, GameObject& content, const AppEntry&, const std::vector<App>&) {
    auto& manager = window.scene().CreateObject("EditManager").AddComponent<EditManager>();
    auto& control = window.AddComponent<EditGameControl>();
    manager.editGameControl = &control;
    GameObject& back = ui::MakePanel(content, "Background", {}, kEditorBack);
    back.GetComponent<engine::RectTransform>()->Stretch();
    BuildLrTrack(content, control);
    BuildEditingText(content, manager, control);
    const TopBar bar = BuildTopBar(content, manager);
    GameObject& templates = ui::MakeRect(window, "ItemTemplates", {});
    GameObject& chooseFilePanel = BuildList(content, kGameFiles, templates);
    GameObject& rawVideoPanel = BuildList(content, kRawVideos, templates);
    templates.SetActive(false);
    manager.chooseFilePanel = &chooseFilePanel;
    bar.chooseFile.AddListener(chooseFilePanel, &GameObject::SetActive, true);
    bar.rawVideos.AddListener(rawVideoPanel, &GameObject::SetActive, true);
    manager.infoPanel = &BuildMessageBox(content, manager);
}

}  // namespace desktop
