/*
 * Turns screen touches into pointer events on canvases shown on meshes in the world. Each frame
 * Update passes the touches that changed to Forward, which asks TargetOf for the canvas, maps the
 * screen pixel through a camera ray with CanvasPixel and queues the result on the EventSystem. The
 * map held_ ties a finger to its canvas between frames, so SurfaceUnder searches the meshes only
 * at a press. ControlUnder makes the same choices as a query and queues nothing.
 */
#include "platform/render/WorldCanvasPointers.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenRay.h"
#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// The comma expression runs Set while this constant is initialised, then yields true; the constant
// itself is only there to trigger the call.
const bool kOrderSet = (ExecutionOrder::Set<WorldCanvasPointers>(WorldCanvasPointers::kExecutionOrder), true);

}  // namespace

void WorldCanvasPointers::Awake() {
    events_ = Ref<EventSystem>(scene().FindObjectOfType<EventSystem>());
    if (!events_) LogError("WorldCanvasPointers: no EventSystem in the scene, world canvases get no touches");
}

void WorldCanvasPointers::Update() {
    if (!events_ || !Application::exists()) return;
    const Application::ScreenSize screen = Application::current().screen;
    const glm::vec2 screenSize(screen.width, screen.height);
    for (const Touch& touch : Input::touches())
        if (touch.phase != TouchPhase::Stationary) Forward(touch, screenSize);
}

void WorldCanvasPointers::Forward(const Touch& touch, glm::vec2 screenSize) {
    // Asked before the null checks below, so a lifting finger's entry is erased even if its canvas
    // or surface was destroyed during the press.
    const std::optional<Target> target = TargetOf(touch, screenSize);
    if (!target || !target->canvas || !target->surface) return;
    // A held finger beyond the surface's edge is where it would be on the canvas's plane, so that a drag
    // carries on past the edge instead of jumping to a corner.
    const glm::vec2 canvasPixel =
        CanvasPixel(*target, touch.position, screenSize, true).value_or(glm::vec2(-1.0f));
    // Queued even when no position could be worked out (no main camera, for example): the fallback
    // (-1, -1) still lets the canvas receive the Ended or Canceled phase.
    events_->QueueCanvasPointer(*target->canvas, touch.fingerId, touch.phase, canvasPixel);
}

// The canvas this touch belongs to: chosen when the finger goes down, let go when it lifts.
std::optional<WorldCanvasPointers::Target> WorldCanvasPointers::TargetOf(const Touch& touch,
                                                                         glm::vec2 screenSize) {
    if (touch.phase == TouchPhase::Began) {
        // Finger ids can come round again. A leftover entry would send this finger's later moves
        // to the earlier canvas when the new press lands on screen UI or on nothing.
        held_.erase(touch.fingerId);
        // The screen's own UI is on top.
        if (events_->RaycastScreen(touch.position).graphic) return std::nullopt;
        const std::optional<Target> target = SurfaceUnder(touch.position, screenSize);
        if (target) held_[touch.fingerId] = *target;
        return target;
    }
    auto it = held_.find(touch.fingerId);
    if (it == held_.end()) return std::nullopt;
    // A copy, since erasing the entry below invalidates the iterator, and the final phase still
    // has to reach the canvas.
    const Target target = it->second;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) held_.erase(it);
    return target;
}

Selectable* WorldCanvasPointers::ControlUnder(glm::vec2 pixel, glm::vec2 screenSize) const {
    if (!events_) return nullptr;
    if (const EventSystem::Hit hit = events_->RaycastScreen(pixel); hit.graphic) return hit.control;
    const std::optional<Target> target = SurfaceUnder(pixel, screenSize);
    if (!target) return nullptr;
    const std::optional<glm::vec2> canvasPixel = CanvasPixel(*target, pixel, screenSize, false);
    return canvasPixel ? EventSystem::RaycastCanvas(*target->canvas, *canvasPixel).control : nullptr;
}

std::optional<glm::vec2> WorldCanvasPointers::CanvasPixel(const Target& target, glm::vec2 pixel,
                                                          glm::vec2 screenSize, bool beyondEdges) const {
    // Camera and surface transform are read at each call, so a drag is mapped with both as they
    // stand now, not as they were at the press.
    const Camera* camera = Camera::main(scene());
    if (!camera) return std::nullopt;
    const Ray ray = ScreenPointToRay(*camera, pixel, screenSize);
    const Transform& quad = target.surface->transform();
    return beyondEdges ? RayToPlanePixel(ray, quad, target.canvas->PixelSize())
                       : RayToQuadPixel(ray, quad, target.canvas->PixelSize());
}

std::optional<WorldCanvasPointers::Target> WorldCanvasPointers::SurfaceUnder(glm::vec2 pixel,
                                                                             glm::vec2 screenSize) const {
    for (MeshRenderer* surface : scene().FindObjectsOfType<MeshRenderer>()) {
        if (!surface->canvasPointers || surface->canvasTexture.empty() || !surface->isActiveAndEnabled())
            continue;
        // The surface's canvasTexture doubles as the lookup key of the object that carries the
        // Canvas.
        GameObject* canvasObject = scene().Find(surface->canvasTexture);
        Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
        if (!canvas || canvas->mode != Canvas::Mode::World) continue;
        Target target{Ref<Canvas>(canvas), Ref<GameObject>(&surface->gameObject())};
        if (CanvasPixel(target, pixel, screenSize, false)) return target;
    }
    return std::nullopt;
}

}  // namespace engine
