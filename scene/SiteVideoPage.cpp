// The site's video page: one video with its figures and comments.
#include "platform/ui/RectTransform.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"
#include "videosite/ZodadivoManager.h"

namespace desktop {

engine::GameObject& BuildSiteVideoPage(engine::GameObject& pages, ZodadivoManager& site) {
    engine::GameObject& page = ui::MakePanel(pages, "VideoPage", {}, site::kCard);
    page.GetComponent<engine::RectTransform>()->Stretch(20, 20, 20, 20);
    site.videoPagePanel = &page;
    return page;
}

}  // namespace desktop
