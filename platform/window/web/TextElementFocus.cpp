#include "platform/window/web/TextElementFocus.h"

#include <emscripten/emscripten.h>

#include "platform/app/Application.h"
#include "platform/render/WorldCanvasPointers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace engine {
namespace {

// Inside the tap's event. Focused afresh when it had the focus already: a keyboard put away (a phone's
// back key hides it and leaves the focus) comes back only for a new focus. The page keeps its place: a
// phone would otherwise scroll the input at the page's corner into view.
// clang-format off
EM_JS(void, FocusTextElementForTap, (), {
    const element = document.getElementById('upnest-text');
    if (!element) return;
    if (document.activeElement === element) element.blur();
    element.focus({preventScroll: true});
});

// Focuses only while the page has the focus: a page in another window keeps its input focused for when
// it comes back, and must not take the focus from that window.
EM_JS(void, SettleTextElement, (int editing), {
    const element = document.getElementById('upnest-text');
    if (!element) return;
    const focused = document.activeElement === element;
    if (editing && !focused && document.hasFocus()) element.focus({preventScroll: true});
    if (!editing && focused) element.blur();
});
// clang-format on

bool LandsOnField(Application& app, glm::vec2 pixel) {
    const Scene& scene = app.scene();
    const glm::vec2 screen(app.screen.width, app.screen.height);
    const Selectable* control = nullptr;
    const auto* pointers = scene.FindObjectOfType<WorldCanvasPointers>();
    if (pointers && pointers->isActiveAndEnabled())
        control = pointers->ControlUnder(pixel, screen);
    else if (const auto* events = scene.FindObjectOfType<EventSystem>())  // a scene without world canvases
        control = events->RaycastScreen(pixel).control;
    const auto* field = dynamic_cast<const InputField*>(control);
    return field && field->interactable;
}

}  // namespace

void TextElementFocus::OnPointer(const WindowEvent& event, glm::vec2 framePixel, Application& app) {
    bool released = false;
    switch (event.type) {
        case BrowserEvent::Type::TouchDown:
            if (LandsOnField(app, framePixel))
                fieldTouches_.insert(event.id);
            else
                fieldTouches_.erase(event.id);
            return;
        case BrowserEvent::Type::TouchUp:
            released = fieldTouches_.erase(event.id) > 0;
            break;
        case BrowserEvent::Type::MouseDown:
            if (event.button == 0) mouseOnField_ = LandsOnField(app, framePixel);
            return;
        case BrowserEvent::Type::MouseUp:
            if (event.button != 0) return;
            released = mouseOnField_;
            mouseOnField_ = false;
            break;
        default:
            return;
    }
    if (released) FocusTextElementForTap();
}

void TextElementFocus::AfterFrame(bool editing) { SettleTextElement(editing ? 1 : 0); }

}  // namespace engine
