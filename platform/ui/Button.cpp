#include "platform/ui/Button.h"

namespace engine {

namespace {
// A handler may replace the list it sits in (a list item rebinding itself): call a copy.
void CallAll(std::vector<Button::Handler> handlers) {
    for (auto& h : handlers) h();
}
}  // namespace

void Button::Click() { CallAll(onClick); }

void Button::OnPointerDown(glm::vec2) {
    if (interactable) CallAll(onPress);
}

void Button::OnPointerUp(glm::vec2, bool over) {
    if (!interactable) return;
    CallAll(onRelease);
    if (over && isActiveAndEnabled()) Click();
}

}  // namespace engine
