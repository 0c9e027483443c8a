#pragma once
// A button: a press and release over it, while it is active and interactable, clicks it.
// Press and release handlers serve on-screen controls that act while held (the interact button).
#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable> {
public:
    using Handler = std::function<void()>;
    std::vector<Handler> onClick;
    std::vector<Handler> onPress;
    std::vector<Handler> onRelease;

    void AddListener(Handler handler) { onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick.clear(); }
    // What a click does; the event system calls it, so can scripts.
    void Click();

    void OnPointerDown(glm::vec2 pixel) override;
    void OnPointerUp(glm::vec2 pixel, bool over) override;
};

}  // namespace engine
