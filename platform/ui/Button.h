#pragma once
// A button: a press and release over it, while it is active and interactable, clicks it.
// Press and release events serve on-screen controls that act while held (the interact button): a button
// hidden or disabled while held sends its release then (no click), so that nothing stays held.
#include <utility>

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable> {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    // Binds a click: any form of Event::AddListener.
    template <class... Binding>
    void AddListener(Binding&&... binding) {
        onClick.AddListener(std::forward<Binding>(binding)...);
    }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // What a click does; the event system calls it, so can scripts.
    void Click() { onClick.Invoke(); }

    void OnPointerDown(glm::vec2 pixel) override;
    void OnPointerUp(glm::vec2 pixel, bool over) override;
    void OnDisable() override;
};

}  // namespace engine
