// Lr's window, as its content builder authors it: the choose-file button (or, while editing, the chosen
// file's icon and name), the editing panel with the percentage, the hint while no file is chosen, the
// editing game's track, the list of game files and the list of raw videos (four per row), and the
// editor's message box. The edit's manager goes on an object of its own at the scene's root, active from
// the start, so that it takes part in saving.
#include "editor/EditManager.h"
#include "scene/AppTable.h"
#include "scene/Desktop.h"
#include "scene/FileListPanel.h"
#include "scene/LrTrack.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec4 kEditorBack{0.17f, 0.18f, 0.22f, 1.0f};
constexpr glm::vec4 kItemFace{0.26f, 0.30f, 0.40f, 1.0f};
constexpr glm::vec4 kSoftWhite{0.85f, 0.88f, 0.95f, 1.0f};
constexpr float kListBoxHeight = 640.0f;
constexpr FileListLook kGameFiles{"ChooseFilePanel",
                                  "选择录像文件",
                                  "暂无录像文件，先去录制游戏吧",
                                  false,
                                  kListBoxHeight,
                                  palette::kPaper,
                                  palette::kInk,
                                  kItemFace,
                                  palette::kWhite,
                                  palette::kCalm,
                                  palette::kGold,
                                  palette::kCalm};
constexpr FileListLook kRawVideos{"RawVideoPanel", "我的视频文件",   "暂无视频文件", true,
                                  kListBoxHeight,  palette::kPaper,  palette::kInk,  kItemFace,
                                  palette::kWhite, palette::kAccent, palette::kGold, palette::kCalm};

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
    engine::Button& choose = ui::MakeButton(content, "ChooseFileButton", "选择录像文件",
                                            {{0, 1}, {40, -30}, {420, kTouch}}, palette::kAccent);
    manager.chooseFileButton = &choose.gameObject();
    GameObject& chosen =
        ui::MakePanel(content, "FileChosenIcon", {{0, 1}, {40, -30}, {520, kTouch}}, kItemFace);
    ui::MakePanel(chosen, "Icon", {{0, 0.5f}, {16, 0}, {80, 80}}, palette::kCalm, "button");
    manager.chosenFileText = &ui::MakeLabel(chosen, "ChosenFileText", "", {{0, 0.5f}, {120, 0}, {380, 90}},
                                            44, palette::kWhite, engine::TextAnchor::MiddleLeft);
    chosen.SetActive(false);
    manager.fileChosenIcon = &chosen;
    return {choose, ui::MakeButton(content, "RawVideoButton", "我的视频", {{1, 1}, {-40, -30}, {320, kTouch}},
                                   palette::kCalm)};
}

void BuildEditingText(GameObject& content, EditManager& manager, EditGameControl& control) {
    GameObject& panel =
        ui::MakePanel(content, "EditingTextPanel", {{0.5f, 1}, {0, -30}, {620, kTouch}}, kItemFace);
    ui::MakeLabel(panel, "Label", "剪辑中  得分", {{0, 0.5f}, {24, 0}, {360, 90}}, 44, palette::kWhite,
                  engine::TextAnchor::MiddleLeft);
    control.editScoreText = &ui::MakeLabel(panel, "EditScoreText", "0%", {{1, 0.5f}, {-24, 0}, {200, 100}},
                                           60, palette::kGold, engine::TextAnchor::MiddleRight);
    panel.SetActive(false);
    manager.editingTextPanel = &panel;
    // In the editing panel's place between edits.
    manager.lastEditText =
        &ui::MakeLabel(content, "LastEditText", "", {{0.5f, 1}, {0, -30}, {620, kTouch}}, 44, palette::kGold);
    manager.lastEditText->gameObject().SetActive(false);
    manager.noVideoSourceText =
        &ui::MakeLabel(content, "NoVideoSourceText", "请先选择一个录像文件，再把素材拨到对应的轨道",
                       {{0.5f, 0}, {0, 60}, {1600, 80}}, 40, kSoftWhite)
             .gameObject();
    ui::MakeLabel(content, "Help", "摇杆上下换轨道，向左加速：把每个素材送到同色轨道",
                  {{0.5f, 1}, {0, -170}, {1600, 60}}, 34, kSoftWhite);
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
    GameObject& chooseFilePanel = BuildFileListPanel(content, kGameFiles, templates);
    GameObject& rawVideoPanel = BuildFileListPanel(content, kRawVideos, templates);
    templates.SetActive(false);
    manager.chooseFilePanel = &chooseFilePanel;
    bar.chooseFile.AddListener(chooseFilePanel, &GameObject::SetActive, true);
    bar.rawVideos.AddListener(rawVideoPanel, &GameObject::SetActive, true);
    manager.infoPanel = &BuildMessageBox(content, manager);
}

}  // namespace desktop
