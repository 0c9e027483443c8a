// The site's one-line text input: a light field with the hint in grey while it is empty.
#include "platform/ui/InputField.h"
#include "scene/SitePages.h"
#include "scene/UiFactory.h"

namespace desktop {

engine::InputField& BuildSiteInput(engine::GameObject& parent, const std::string& name, const std::string& hint,
                                   const ui::Placement& at) {
    engine::GameObject& box = ui::MakePanel(parent, name, at, site::kBack, "button");
    auto& input = box.AddComponent<engine::InputField>();
    const ui::Placement inside{{0, 0.5f}, {30, 0}, {at.size.x - 60, at.size.y}};
    input.placeholder =
        &ui::MakeLabel(box, "Placeholder", hint, inside, 40, site::kMuted, engine::TextAnchor::MiddleLeft).gameObject();
    input.textComponent = &ui::MakeLabel(box, "Text", "", inside, 40, site::kInk, engine::TextAnchor::MiddleLeft);
    return input;
}

}  // namespace desktop
