// The site's upload page, a form in three rows: the video (the upload icon, or the chosen raw video, both
// opening the site's own list of raw videos), the title input and the cover (a placeholder, or the chosen
// cover's picture, both opening the cover chooser), then the upload button. The list and the chooser are
// modal panels over the page.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scene/FileListPanel.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ChooseCoverContentControl.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

constexpr glm::vec4 kAccentSoft{1.0f, 0.93f, 0.95f, 1.0f};  // a field waiting for the player's choice
constexpr float kLabelX = 40.0f;
constexpr float kFieldX = 220.0f;
constexpr glm::vec2 kCover{320, 180};  // the covers' 16:9
constexpr float kCoverPitch = kCover.x + 30.0f;

constexpr FileListLook kSiteRawVideos{"ChooseVideoPanel", "选择要上传的视频", "暂无视频文件，先去Lr剪辑一个吧",
                                      true,  560.0f, site::kCard, site::kInk, site::kBack, site::kInk,
                                      site::kAccent, site::kMuted, site::kAccent};

// The top edge of form row `row` (the video, the title, the cover), from the page's top.
float RowTop(int row) { return -30.0f - 150.0f * row; }

void BuildRowLabel(GameObject& page, const char* name, const char* caption, int row) {
    ui::MakeLabel(page, name, caption, {{0, 1}, {kLabelX, RowTop(row)}, {160, kTouch}}, 40, site::kInk,
                  engine::TextAnchor::MiddleLeft);
}

// A field the player taps to choose: a soft pink face with a caption, opening `opens`.
GameObject& BuildChoiceField(GameObject& parent, const std::string& name, const std::string& caption,
                             const ui::Placement& at, GameObject& opens) {
    GameObject& field = ui::MakePanel(parent, name, at, kAccentSoft, "button");
    field.AddComponent<engine::Button>().AddListener(opens, &GameObject::SetActive, true);
    ui::MakeLabel(field, "Caption", caption, {{0.5f, 0.5f}, {0, 0}, at.size}, 40, site::kAccent);
    return field;
}

void BuildVideoRow(GameObject& page, ZodadivoManager& site, GameObject& list) {
    BuildRowLabel(page, "VideoLabel", "视频", 0);
    const ui::Placement at{{0, 1}, {kFieldX, RowTop(0)}, {600, kTouch}};
    site.uploadIcon = &BuildChoiceField(page, "UploadIcon", "+ 选择视频", at, list);
    GameObject& chosen = ui::MakePanel(page, "VideoChosenPanel", at, site::kBack, "button");
    chosen.AddComponent<engine::Button>().AddListener(list, &GameObject::SetActive, true);
    ui::MakePanel(chosen, "Icon", {{0, 0.5f}, {24, 0}, {72, 72}}, site::kAccent, "button")
        .GetComponent<engine::Image>()
        ->raycastTarget = false;
    site.videoChosenNameText = &ui::MakeLabel(chosen, "Name", "", {{0, 0.5f}, {120, 0}, {300, 90}}, 40, site::kInk,
                                              engine::TextAnchor::MiddleLeft);
    ui::MakeLabel(chosen, "Change", "更换", {{1, 0.5f}, {-24, 0}, {120, 90}}, 34, site::kAccent,
                  engine::TextAnchor::MiddleRight);
    chosen.SetActive(false);
    site.videoChosenPanel = &chosen;
}

// The cover row: a placeholder that opens the chooser, with the chosen cover's picture over it.
void BuildCoverRow(GameObject& page, ZodadivoManager& site, GameObject& chooser) {
    BuildRowLabel(page, "CoverLabel", "封面", 2);
    GameObject& slot =
        BuildChoiceField(page, "CoverSlot", "+ 选择封面", {{0, 1}, {kFieldX, RowTop(2)}, kCover}, chooser);
    auto& chosen = ui::MakeRect(slot, "ChosenCover", {}).AddComponent<engine::Image>();
    chosen.GetComponent<engine::RectTransform>()->Stretch();
    chosen.gameObject().SetActive(false);
    site.chosenCover = &chosen;
    ui::MakeLabel(page, "CoverHint", "选和视频里的游戏一样的封面，更受观众欢迎",
                  {{0, 1}, {kFieldX + kCover.x + 40, RowTop(2) - 60}, {700, 60}}, 30, site::kMuted,
                  engine::TextAnchor::MiddleLeft);
}

// The chooser: five buttons, each showing its cover (set by the chooser before its first frame).
GameObject& BuildCoverChooser(GameObject& page, ZodadivoManager& site) {
    GameObject& panel = ui::MakeBackdrop(page, "ChooseCoverPanel", palette::kDim);
    const float width = kCoverPitch * ZodadivoManager::kCoverCount;
    GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {width + 20, 380}}, site::kCard);
    ui::MakeLabel(box, "Title", "选择封面", {{0, 1}, {40, -20}, {600, 100}}, 48, site::kInk,
                  engine::TextAnchor::MiddleLeft);
    ui::MakeButton(box, "CloseButton", "关闭", {{1, 1}, {-30, -20}, {200, kTouch}}, site::kMuted)
        .AddListener(panel, &GameObject::SetActive, false);
    GameObject& covers = ui::MakeRect(box, "Covers", {{0.5f, 0}, {0, 40}, {width, kCover.y}});
    covers.AddComponent<ChooseCoverContentControl>();
    for (int cover = 0; cover < ZodadivoManager::kCoverCount; ++cover) {
        GameObject& button = ui::MakePanel(covers, "Cover" + std::to_string(cover),
                                           {{0, 0.5f}, {20.0f + kCoverPitch * cover, 0}, kCover}, palette::kWhite, "");
        button.AddComponent<engine::Button>().AddListener(site, &ZodadivoManager::ChooseCoverSpriteNum, cover);
    }
    panel.SetActive(false);
    site.chooseCoverPanel = &panel;
    return panel;
}

void BuildUploadBar(GameObject& page, ZodadivoManager& site) {
    ui::MakeLabel(page, "UploadNote", "投稿后，视频数据将在第二天更新", {{1, 0}, {-400, 40}, {700, kTouch}}, 30,
                  site::kMuted, engine::TextAnchor::MiddleRight);
    ui::MakeButton(page, "UploadButton", "立即投稿", {{1, 0}, {-40, 40}, {320, kTouch}}, site::kAccent)
        .AddListener(site, &ZodadivoManager::SubmitUpload);
}

}  // namespace

// The modal panels are built first, for the fields to open, and then put over the form.
GameObject& BuildSiteUploadPage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakePanel(pages, "UploadPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    GameObject& templates = ui::MakeRect(page, "ItemTemplates", {});
    templates.SetActive(false);
    GameObject& list = BuildFileListPanel(page, kSiteRawVideos, templates);
    site.chooseVideoPanel = &list;
    GameObject& chooser = BuildCoverChooser(page, site);
    BuildVideoRow(page, site, list);
    BuildRowLabel(page, "TitleLabel", "标题", 1);
    site.videoNameInput = &BuildSiteInput(page, "TitleInput", "请输入视频标题", {{0, 1}, {kFieldX, RowTop(1)}, {1000, kTouch}});
    site.videoNameInput->characterLimit = 80;
    BuildCoverRow(page, site, chooser);
    BuildUploadBar(page, site);
    list.transform().SetAsLastSibling();
    chooser.transform().SetAsLastSibling();
    return page;
}

}  // namespace desktop
