// The video site's window: the site's top bar with its tabs and the uploader's name, the pages under it (one
// shown at a time) and the site's message panel, in the site's pink. The manager sits on an object of its
// own at the scene's root: it must be active at start-up to take part in saving, and the window starts
// hidden.
#include <array>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/PageGroup.h"
#include "platform/ui/RectTransform.h"
#include "scene/AppTable.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/VideoCovers.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

struct Tab {
    const char* name;
    const char* caption;
    SitePage page;
};
constexpr std::array<Tab, 4> kTabs{{{"HomeTab", "首页", SitePage::Home},
                                    {"ManagementTab", "稿件管理", SitePage::Management},
                                    {"UploadTab", "投稿", SitePage::Upload},
                                    {"StatsTab", "统计", SitePage::Stats}}};
constexpr glm::vec2 kTabSize{220, site::kTopBarHeight};
constexpr float kTabPitch = kTabSize.x + kGap;
constexpr float kTabsLeft = 400.0f;
constexpr float kTabsRight = kTabsLeft + kTabPitch * (kTabs.size() - 1) + kTabSize.x;

GameObject& BuildTopBar(GameObject& content, ZodadivoManager& site) {
    GameObject& bar = ui::MakePanel(content, "TopBar", {}, site::kCard, "");
    bar.GetComponent<engine::RectTransform>()->StretchAcrossTop(site::kTopBarHeight);
    ui::MakeLabel(bar, "Logo", "Zodadivo", {{0, 0.5f}, {40, 0}, {320, 90}}, 52, site::kAccent,
                  engine::TextAnchor::MiddleLeft);
    // The uploader's name fills what the tabs leave, on one line: a long name ends in "…" before the tabs.
    engine::Text& name =
        ui::MakeLabel(bar, "UpName", "", {}, 36, site::kInk, engine::TextAnchor::MiddleRight);
    name.wrap = false;
    name.GetComponent<engine::RectTransform>()->Stretch(kTabsRight + kGap, 15, 40, 15);
    site.nameTexts.push_back(&name);
    return bar;
}

// A tab: its caption and the pink underline shown while its page is.
void BuildTab(GameObject& bar, const Tab& tab, int index, engine::PageGroup& group) {
    GameObject& object =
        ui::MakeRect(bar, tab.name, {{0, 0.5f}, {kTabsLeft + kTabPitch * index, 0}, kTabSize});
    object.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    object.AddComponent<engine::Button>().AddListener(group, &engine::PageGroup::Show,
                                                      static_cast<int>(tab.page));
    ui::MakeLabel(object, "Caption", tab.caption, {{0.5f, 0.5f}, {0, 4}, kTabSize}, 38, site::kInk);
    GameObject& mark = ui::MakePanel(object, "Mark", {{0.5f, 0}, {0, 6}, {120, 8}}, site::kAccent, "");
    group.pages[static_cast<size_t>(tab.page)].mark = &mark;
}

void BuildMessagePanel(GameObject& content, ZodadivoManager& site) {
    GameObject& panel = ui::MakeBackdrop(content, "InfoPanel", palette::kDim);
    GameObject& box = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {900, 320}}, site::kCard);
    site.infoText = &ui::MakeLabel(box, "Text", "", {{0.5f, 1}, {0, -40}, {840, 120}}, 40, site::kInk);
    ui::MakeButton(box, "OkButton", "确定", {{0.5f, 0}, {0, 30}, {240, 120}}, site::kAccent)
        .AddListener(panel, &GameObject::SetActive, false);
    panel.SetActive(false);
    site.infoPanel = &panel;
}

}  // namespace

void BuildZodadivoContent(GameObject& window, GameObject& content, const AppEntry&, const std::vector<App>&) {
    GameObject& root = window.scene().CreateObject("ZodadivoManager");
    auto& site = root.AddComponent<ZodadivoManager>();
    auto& covers = root.AddComponent<VideoCovers>();
    for (int cover = 0; cover < ZodadivoManager::kCoverCount; ++cover)
        covers.covers.push_back("cover_" + std::to_string(cover));
    ui::MakePanel(content, "Background", {}, site::kBack, "")
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    GameObject& pages = ui::MakeRect(content, "Pages", {});
    pages.GetComponent<engine::RectTransform>()->Stretch(0, 0, 0, site::kTopBarHeight);
    auto& group = pages.AddComponent<engine::PageGroup>();
    for (GameObject* page : {&BuildSiteHomePage(pages, site), &BuildSiteManagementPage(pages, site),
                             &BuildSiteVideoPage(pages, site), &BuildSiteUploadPage(pages, site),
                             &BuildSiteStatsPage(pages, site)})
        group.pages.push_back({page, nullptr});
    site.sitePages = &group;
    GameObject& bar = BuildTopBar(content, site);
    for (size_t i = 0; i < kTabs.size(); ++i) BuildTab(bar, kTabs[i], static_cast<int>(i), group);
    group.Show(static_cast<int>(SitePage::Home));
    BuildMessagePanel(content, site);
    BuildSiteNamePanel(content, site);
}

}  // namespace desktop
