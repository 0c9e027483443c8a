// The naming panel, a modal over the whole site: it opens while the channel has no name yet, and only a
// name closes it.
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/EnterNamePanel.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec2 kBox{1100, 560};

}  // namespace

GameObject& BuildSiteNamePanel(GameObject& content, ZodadivoManager& site) {
    GameObject& panel = ui::MakeBackdrop(content, "EnterNamePanel", palette::kDim);
    GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, kBox}, site::kCard);
    ui::MakeLabel(box, "Title", "给你的频道起个名字吧", {{0.5f, 1}, {0, -40}, {kBox.x - 80, 90}}, 56, site::kInk);
    ui::MakeLabel(box, "Hint", "名字会显示在频道主页和你的评论里", {{0.5f, 1}, {0, -140}, {kBox.x - 80, 60}}, 32,
                  site::kMuted);
    auto& naming = panel.AddComponent<EnterNamePanel>();
    naming.inputField = &BuildSiteInput(box, "NameInput", "输入频道名字", {{0.5f, 1}, {0, -230}, {860, kTouch}});
    naming.inputField->characterLimit = 20;  // a longer name than they hold ends in "…" there
    ui::MakeButton(box, "ConfirmButton", "确定", {{0.5f, 0}, {0, 50}, {320, kTouch}}, site::kAccent)
        .AddListener(naming, &EnterNamePanel::ChangeName);
    panel.SetActive(false);  // the load opens it while the channel has no name
    site.enterNamePanel = &panel;
    return panel;
}

}  // namespace desktop
