// The site's statistics page: the channel's history, day by day.
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

engine::GameObject& BuildSiteStatsPage(engine::GameObject& pages, ZodadivoManager&) {
    engine::GameObject& page = ui::MakePanel(pages, "StatsPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    return page;
}

}  // namespace desktop
