// The site's home page: the day counter, the six channel figures in a row and the income panel.
#include <array>
#include <string>

#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

namespace {

using engine::GameObject;

// The position in this list is also the index into site.homeFigureTexts, so moving a caption alone
// would put it under another figure's value.
constexpr std::array<const char*, 6> kFigureCaptions{"粉丝", "播放", "评论", "点赞", "投币", "收藏"};
constexpr float kFigureWidth = 290.0f;

// Builds the panel of 6 * 290 + 40 = 1780 by 200 and hands each value label to the manager, which
// needs them to update the figures; the captions stay fixed.
void BuildFigures(GameObject& page, ZodadivoManager& site) {
    GameObject& figures =
        ui::MakePanel(page, "HomeContentPanel", {{0.5f, 1}, {0, -120}, {6 * kFigureWidth + 40, 200}}, site::kCard);
    for (size_t i = 0; i < kFigureCaptions.size(); ++i) {
        // The cells start 20 in from the panel's left edge: cell 0 at 20, cell 5 at 1470, ending
        // at 1760 and so leaving the same 20 on the right.
        const ui::Placement at{{0, 0.5f}, {20.0f + kFigureWidth * i, 0}, {kFigureWidth, 170}};
        GameObject& cell = ui::MakeRect(figures, std::string("Figure") + std::to_string(i), at);
        site.homeFigureTexts[i] = &ui::MakeLabel(cell, "Value", "0", {{0.5f, 1}, {0, -10}, {kFigureWidth, 90}}, 56,
                                                 site::kInk);
        ui::MakeLabel(cell, "Caption", kFigureCaptions[i], {{0.5f, 0}, {0, 10}, {kFigureWidth, 50}}, 32, site::kMuted);
    }
}

// The panel's top at -350 is 30 below the figures, which run from -120 to -320.
void BuildIncome(GameObject& page, ZodadivoManager& site) {
    GameObject& income =
        ui::MakePanel(page, "IncomePanel", {{0.5f, 1}, {0, -350}, {6 * kFigureWidth + 40, 200}}, site::kCard);
    // Half of 1780 is 890: the labels anchored left and those anchored right meet in the middle
    // without overlapping.
    const float half = (6 * kFigureWidth + 40) / 2;
    ui::MakeLabel(income, "DayCaption", "昨日收益", {{0, 1}, {0, -20}, {half, 50}}, 32, site::kMuted);
    site.dayIncomeText = &ui::MakeLabel(income, "DayIncome", "0", {{0, 0}, {0, 30}, {half, 100}}, 64, site::kAccent);
    ui::MakeLabel(income, "SoFarCaption", "累计收益", {{1, 1}, {0, -20}, {half, 50}}, 32, site::kMuted);
    site.incomeSoFarText = &ui::MakeLabel(income, "IncomeSoFar", "0", {{1, 0}, {0, 30}, {half, 100}}, 64, site::kInk);
}

}  // namespace

// Fills in the manager's home page texts as it builds. The page's visibility is left to the
// caller, and the day counter stays blank until it is written.
GameObject& BuildSiteHomePage(GameObject& pages, ZodadivoManager& site) {
    GameObject& page = ui::MakeRect(pages, "HomePage", {});
    page.GetComponent<engine::RectTransform>()->Stretch();
    site.dayCounterText = &ui::MakeLabel(page, "DayCounter", "", {{0.5f, 1}, {0, -20}, {1200, 80}}, 48, site::kAccent);
    BuildFigures(page, site);
    BuildIncome(page, site);
    return page;
}

}  // namespace desktop
