// The video site's window: the home page (day counter, six channel figures, income), the upload page
// (chosen raw video, title input, five covers, upload button) and the site's message panel, in the site's
// pink. The manager sits on an object of its own at the scene's root: it must be active at start-up to
// take part in saving, and the window starts hidden.
#include <array>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scene/AppTable.h"
#include "scene/Palette.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

constexpr glm::vec4 kAccent{251 / 255.0f, 114 / 255.0f, 153 / 255.0f, 1.0f};
constexpr glm::vec4 kSiteBack{0.97f, 0.97f, 0.98f, 1.0f};
constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.13f, 0.16f, 1.0f};
constexpr glm::vec4 kMuted{0.46f, 0.47f, 0.52f, 1.0f};
constexpr std::array<const char*, 6> kFigureCaptions{"粉丝", "播放", "评论", "点赞", "投币", "收藏"};

engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, const ui::Placement& at,
                    float size, glm::vec4 color) {
    return ui::MakeLabel(parent, name, text, at, size, color);
}

void BuildHomePage(GameObject& content, ZodadivoManager& site) {
    GameObject& home = ui::MakeRect(content, "HomePage", {{0, 1}, {40, -140}, {900, 700}});
    site.dayCounterText = &Label(home, "DayCounter", "", {{0, 1}, {0, 0}, {600, 60}}, 40, kAccent);
    GameObject& figures = ui::MakePanel(home, "HomeContentPanel", {{0, 1}, {0, -90}, {880, 300}}, kCard);
    for (size_t i = 0; i < kFigureCaptions.size(); ++i) {
        const ui::Placement at{{0, 1}, {20.0f + 290.0f * (i % 3), -20.0f - 140.0f * (i / 3)}, {270, 120}};
        GameObject& cell = ui::MakeRect(figures, std::string("Figure") + std::to_string(i), at);
        site.homeFigureTexts[i] = &Label(cell, "Value", "0", {{0.5f, 1}, {0, 0}, {270, 70}}, 44, kInk);
        Label(cell, "Caption", kFigureCaptions[i], {{0.5f, 0}, {0, 0}, {270, 44}}, 28, kMuted);
    }
    GameObject& income = ui::MakePanel(home, "IncomePanel", {{0, 1}, {0, -410}, {880, 160}}, kCard);
    Label(income, "DayCaption", "昨日收益", {{0, 1}, {20, -10}, {420, 44}}, 28, kMuted);
    site.dayIncomeText = &Label(income, "DayIncome", "0", {{0, 1}, {20, -60}, {420, 80}}, 48, kAccent);
    Label(income, "SoFarCaption", "累计收益", {{1, 1}, {-20, -10}, {420, 44}}, 28, kMuted);
    site.incomeSoFarText = &Label(income, "IncomeSoFar", "0", {{1, 1}, {-20, -60}, {420, 80}}, 48, kInk);
}

engine::InputField& BuildInput(GameObject& parent, const std::string& name, const std::string& hint,
                               const ui::Placement& at) {
    GameObject& box = ui::MakePanel(parent, name, at, kSiteBack);
    auto& input = box.AddComponent<engine::InputField>();
    input.placeholder = &Label(box, "Placeholder", hint, {{0.5f, 0.5f}, {0, 0}, at.size}, 30, kMuted).gameObject();
    input.textComponent = &Label(box, "Text", "", {{0.5f, 0.5f}, {0, 0}, at.size}, 30, kInk);
    return input;
}

void BuildCoverChooser(GameObject& page, ZodadivoManager& site) {
    GameObject& chooser = ui::MakeRect(page, "ChooseCoverPanel", {{0, 1}, {0, -290}, {880, 140}});
    for (int cover = 0; cover < ZodadivoManager::kCoverCount; ++cover) {
        engine::Button& button = ui::MakeButton(chooser, "Cover" + std::to_string(cover), "封面" + std::to_string(cover + 1),
                                                {{0, 0.5f}, {10.0f + 176.0f * cover, 0}, {150, 120}}, kAccent);
        button.AddListener(site, &ZodadivoManager::ChooseCoverSpriteNum, cover);
    }
    site.chooseCoverPanel = &chooser;
    GameObject& chosen = ui::MakePanel(page, "ChosenCover", {{0, 1}, {0, -430}, {240, 135}}, kAccent);
    chosen.SetActive(false);
    site.chosenCover = &chosen;
}

void BuildUploadPage(GameObject& content, ZodadivoManager& site) {
    GameObject& page = ui::MakePanel(content, "UploadPage", {{1, 1}, {-40, -140}, {900, 700}}, kCard);
    site.uploadIcon = &Label(page, "UploadIcon", "+ 选择视频", {{0, 1}, {20, -20}, {400, 80}}, 36, kAccent).gameObject();
    GameObject& chosen = ui::MakeRect(page, "VideoChosenPanel", {{0, 1}, {20, -20}, {600, 80}});
    site.videoChosenNameText = &Label(chosen, "Name", "", {{0, 0.5f}, {0, 0}, {600, 80}}, 36, kInk);
    chosen.SetActive(false);
    site.videoChosenPanel = &chosen;
    site.videoNameInput = &BuildInput(page, "TitleInput", "请输入视频标题", {{0, 1}, {20, -140}, {860, 120}});
    BuildCoverChooser(page, site);
    ui::MakeButton(page, "UploadButton", "上传", {{1, 0}, {-20, 20}, {240, 120}}, kAccent)
        .AddListener(site, &ZodadivoManager::SubmitUpload);
}

void BuildMessagePanel(GameObject& content, ZodadivoManager& site) {
    GameObject& panel = ui::MakePanel(content, "InfoPanel", {{0.5f, 0.5f}, {0, 0}, {900, 300}}, kCard);
    site.infoText = &Label(panel, "Text", "", {{0.5f, 1}, {0, -30}, {860, 120}}, 34, kInk);
    ui::MakeButton(panel, "OkButton", "确定", {{0.5f, 0}, {0, 20}, {220, 120}}, kAccent)
        .AddListener(panel, &GameObject::SetActive, false);
    panel.SetActive(false);
    site.infoPanel = &panel;
}

}  // namespace

void BuildZodadivoContent(GameObject& window, GameObject& content, const AppEntry&, const std::vector<App>&) {
    auto& site = window.scene().CreateObject("ZodadivoManager").AddComponent<ZodadivoManager>();
    ui::MakePanel(content, "Background", {}, kSiteBack).GetComponent<engine::RectTransform>()->Stretch();
    GameObject& bar = ui::MakePanel(content, "TopBar", {{0.5f, 1}, {0, 0}, {1920, 110}}, kAccent);
    Label(bar, "Title", "Zodadivo 弹幕网", {{0, 0.5f}, {40, 0}, {600, 90}}, 44, palette::kWhite);
    site.nameTexts.push_back(&Label(bar, "UpName", "", {{1, 0.5f}, {-40, 0}, {600, 90}}, 36, palette::kWhite));
    BuildHomePage(content, site);
    BuildUploadPage(content, site);
    BuildMessagePanel(content, site);
}

}  // namespace desktop
