// The site's management page: the list of the channel's videos.
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

engine::GameObject& BuildSiteManagementPage(engine::GameObject& pages, ZodadivoManager& site) {
    engine::GameObject& page = ui::MakePanel(pages, "ManagementPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    site.managementPagePanel = &page;
    return page;
}

}  // namespace desktop
