#pragma once
// The video site's window, built page by page: each builder authors one page under the pages area and sets
// the manager's scene values for it. The pages take the area below the site's top bar; one shows at a time.
#include <string>

#include "platform/scene/GameObject.h"
#include "scene/Desktop.h"
#include "scene/Palette.h"

class ZodadivoManager;

namespace engine {
class InputField;
}
namespace ui {
struct Placement;
}

namespace desktop {

// The site's look: light pages in white cards, its pink for what matters.
namespace site {
constexpr glm::vec4 kAccent{251 / 255.0f, 114 / 255.0f, 153 / 255.0f, 1.0f};
constexpr glm::vec4 kBack{0.96f, 0.96f, 0.97f, 1.0f};
constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.13f, 0.16f, 1.0f};
constexpr glm::vec4 kMuted{0.46f, 0.47f, 0.52f, 1.0f};
constexpr float kTopBarHeight = kTouch;
}  // namespace site

// The pages in the order of the site's page group.
enum class SitePage { Home, Management, Video, Upload, Stats };

engine::GameObject& BuildSiteHomePage(engine::GameObject& pages, ZodadivoManager& site);
engine::GameObject& BuildSiteManagementPage(engine::GameObject& pages, ZodadivoManager& site);
engine::GameObject& BuildSiteVideoPage(engine::GameObject& pages, ZodadivoManager& site);
engine::GameObject& BuildSiteUploadPage(engine::GameObject& pages, ZodadivoManager& site);
engine::GameObject& BuildSiteStatsPage(engine::GameObject& pages, ZodadivoManager& site);
// A text input in the site's look, showing `hint` while empty.
engine::InputField& BuildSiteInput(engine::GameObject& parent, const std::string& name, const std::string& hint,
                                   const ui::Placement& at);
// The naming panel over the window's content, hidden until the load finds no name.
engine::GameObject& BuildSiteNamePanel(engine::GameObject& content, ZodadivoManager& site);

}  // namespace desktop
