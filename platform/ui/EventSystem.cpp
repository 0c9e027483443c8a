/*
 * Turns pointer phases into calls on UI controls. Update feeds the frame's touches and then the
 * queued canvas pointers to HandlePointer, which raycasts on Began and keeps a Press under the
 * pointer's key until it ends. Later phases go to the control held in that Press, not to whatever
 * lies under the pointer. A press raises the control's pressedCount_, and a release or hand-off
 * lowers it. CancelPresses zeroes the count and advances cancellations_, which marks presses taken
 * earlier as stale.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiRegistry.h"

namespace engine {
namespace {

// Finger 0 keeps key 0 while canvas pointer 0 gets 1048576, so the two hold separate entries in
// presses_.
constexpr int kCanvasPointerBase = 1 << 20;

// UI events come before every game component's Update.
const bool kOrderSet = (ExecutionOrder::Set<EventSystem>(EventSystem::kExecutionOrder), true);

// The canvas object's own components are still examined before the climb stops, but a control
// above a nested canvas is not reached.
Selectable* ControlAbove(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Selectable* DragTakerAbove(const Selectable& control) {
    for (const Transform* t = control.transform().parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled() && s->WantsDrag())
                return s;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Graphic* RaycastGraphic(const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->raycastTarget && g->isActiveAndEnabled()) return g;
    }
    return nullptr;
}

// Depth first, topmost first: later children (in drawing order) over earlier ones, children over their
// parent. `point` and the rectangles are in canvas units.
Graphic* TopmostIn(const Transform& node, const Rect& parentRect, glm::vec2 point, std::optional<Rect> clip) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    const Rect rect = RectOf(object, parentRect);
    clip = ClipUnder(object, rect, clip);
    if (clip && !clip->Contains(point)) return nullptr;
    // Under a mask the area is a zero-size rectangle at the point, so a grid need offer only the
    // cells that meet it.
    const auto children =
        ChildrenToVisit(object, rect, clip ? std::optional<Rect>(Rect{point, point}) : clip);
    // Walks the drawing order backwards to meet the topmost child first. Nested canvases are left
    // out because each has its own scale and is raycast separately.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->gameObject().GetComponent<Canvas>() == nullptr)
            if (Graphic* g = TopmostIn(**it, rect, point, clip)) return g;
    Graphic* own = RaycastGraphic(object);
    return own && object.GetComponent<RectTransform>() && rect.Contains(point) ? own : nullptr;
}

}  // namespace

EventSystem::Hit EventSystem::RaycastCanvas(const Canvas& canvas, glm::vec2 pixel) {
    Hit hit;
    const float scale = canvas.ScaleFactor();
    hit.graphic = TopmostIn(canvas.transform(), Rect{}, pixel / scale, std::nullopt);
    if (hit.graphic) hit.control = ControlAbove(*hit.graphic);
    return hit;
}

EventSystem::Hit EventSystem::RaycastScreen(glm::vec2 pixel) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : UiRegistry::Of(scene()).canvases())
        if (c->mode == Canvas::Mode::Screen && c->isActiveAndEnabled()) canvases.push_back(c);
    // A stable sort leaves canvases with equal sortingOrder in the registry's order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (const Canvas* c : canvases) {
        Hit hit = RaycastCanvas(*c, pixel);
        if (hit.graphic) return hit;
    }
    return {};
}

EventSystem::Hit EventSystem::RaycastFor(Canvas* canvas, glm::vec2 pixel) const {
    return canvas ? RaycastCanvas(*canvas, pixel) : RaycastScreen(pixel);
}

void EventSystem::QueueCanvasPointer(Canvas& canvas, int pointerId, TouchPhase phase, glm::vec2 pixel) {
    canvasQueue_.push_back({Ref<Canvas>(&canvas), pointerId, phase, pixel});
}

void EventSystem::Update() {
    for (const Touch& t : Input::touches()) HandlePointer(t.fingerId, t.phase, t.position, nullptr);
    std::vector<CanvasPointer> queued;
    // Emptying the queue first means a pointer queued by a handler waits for the next Update
    // instead of growing the vector being walked.
    queued.swap(canvasQueue_);
    for (const CanvasPointer& p : queued)
        if (p.canvas) HandlePointer(kCanvasPointerBase + p.pointerId, p.phase, p.pixel, p.canvas.Get());
}

Selectable* EventSystem::HandOffDrag(Press& press, Selectable& control, glm::vec2 pixel) {
    if (glm::distance(pixel, press.start) < ScrollRect::kDragThreshold) return &control;
    Selectable* taker = DragTakerAbove(control);
    if (!taker) return &control;
    // The old control is released as not over, so the drag does not count as a click. The taker is
    // pressed at the original start point, and the OnDrag that follows in HandlePointer gives it
    // the distance already moved.
    --control.pressedCount_;
    control.OnPointerUp(pixel, false);
    press.control = Ref<Selectable>(taker);
    press.cancellations = taker->cancellations_;
    ++taker->pressedCount_;
    taker->OnPointerDown(press.start);
    return taker;
}

void EventSystem::HandlePointer(int key, TouchPhase phase, glm::vec2 pixel, Canvas* canvas) {
    if (phase == TouchPhase::Began) {
        const Hit hit = RaycastFor(canvas, pixel);
        if (!hit.graphic) return;
        // A hit without a control is stored too; its later phases then find a null control and do
        // nothing.
        presses_[key] = {Ref<Selectable>(hit.control), Ref<Canvas>(canvas), pixel,
                         hit.control ? hit.control->cancellations_ : 0};
        if (hit.control) {
            ++hit.control->pressedCount_;
            hit.control->OnPointerDown(pixel);
        }
        return;
    }
    auto it = presses_.find(key);
    if (it == presses_.end()) return;
    Selectable* control = it->second.control.Get();
    // A differing count means CancelPresses ran after this press began. Its pressedCount_ share is
    // already gone, so going on would subtract it twice.
    if (control && control->cancellations_ != it->second.cancellations) control = nullptr;
    if (phase == TouchPhase::Moved) {
        if (control && !control->WantsDrag()) control = HandOffDrag(it->second, *control, pixel);
        if (control) control->OnDrag(pixel);
        return;
    }
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
    // Erased before the null check, so an entry whose control is gone does not linger.
    presses_.erase(it);
    if (!control) return;
    --control->pressedCount_;
    // Compares controls, not graphics: a release over another graphic of the same control still
    // counts as over it. A canceled touch never does.
    const bool over = phase == TouchPhase::Ended && RaycastFor(canvas, pixel).control == control;
    control->OnPointerUp(pixel, over);
}

// A press taken when the count was 3 no longer matches once it is 4, so HandlePointer drops its
// later moves and its release.
void Selectable::CancelPresses() {
    pressedCount_ = 0;
    ++cancellations_;
}

}  // namespace engine
