// The site's upload page: the chosen raw video (or the upload icon), the title input, the five covers and
// the upload button.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

engine::InputField& BuildInput(GameObject& parent, const std::string& name, const std::string& hint,
                               const ui::Placement& at) {
    GameObject& box = ui::MakePanel(parent, name, at, site::kBack);
    auto& input = box.AddComponent<engine::InputField>();
    input.placeholder = &ui::MakeLabel(box, "Placeholder", hint, {{0.5f, 0.5f}, {0, 0}, at.size}, 30, site::kMuted)
                             .gameObject();
    input.textComponent = &ui::MakeLabel(box, "Text", "", {{0.5f, 0.5f}, {0, 0}, at.size}, 30, site::kInk);
    return input;
}

void BuildCoverChooser(GameObject& page, ZodadivoManager& site) {
    GameObject& chooser = ui::MakeRect(page, "ChooseCoverPanel", {{0, 1}, {40, -300}, {900, 140}});
    for (int cover = 0; cover < ZodadivoManager::kCoverCount; ++cover) {
        engine::Button& button =
            ui::MakeButton(chooser, "Cover" + std::to_string(cover), "封面" + std::to_string(cover + 1),
                           {{0, 0.5f}, {10.0f + 176.0f * cover, 0}, {150, 120}}, site::kAccent);
        button.AddListener(site, &ZodadivoManager::ChooseCoverSpriteNum, cover);
    }
    site.chooseCoverPanel = &chooser;
    GameObject& chosen = ui::MakePanel(page, "ChosenCover", {{0, 1}, {40, -440}, {240, 135}}, site::kAccent);
    chosen.SetActive(false);
    site.chosenCover = &chosen;
}

}  // namespace

GameObject& BuildSiteUploadPage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakePanel(pages, "UploadPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    site.uploadIcon =
        &ui::MakeLabel(page, "UploadIcon", "+ 选择视频", {{0, 1}, {40, -20}, {400, 80}}, 36, site::kAccent).gameObject();
    GameObject& chosen = ui::MakeRect(page, "VideoChosenPanel", {{0, 1}, {40, -20}, {600, 80}});
    site.videoChosenNameText = &ui::MakeLabel(chosen, "Name", "", {{0, 0.5f}, {0, 0}, {600, 80}}, 36, site::kInk);
    chosen.SetActive(false);
    site.videoChosenPanel = &chosen;
    site.videoNameInput = &BuildInput(page, "TitleInput", "请输入视频标题", {{0, 1}, {40, -140}, {900, 120}});
    BuildCoverChooser(page, site);
    ui::MakeButton(page, "UploadButton", "上传", {{1, 0}, {-40, 30}, {260, 120}}, site::kAccent)
        .AddListener(site, &ZodadivoManager::SubmitUpload);
    return page;
}

}  // namespace desktop
