#include "platform/render/WorldCanvasPointers.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenRay.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace engine {

bool WorldCanvasPointers::Handle(Scene& scene, int fingerId, TouchPhase phase, glm::vec2 pixel,
                                 glm::vec2 screenSize) {
    EventSystem* events = scene.FindObjectOfType<EventSystem>();
    if (!events) return false;
    if (phase == TouchPhase::Began) {
        held_.erase(fingerId);
        if (events->RaycastScreen(pixel).graphic) return false;  // the screen's own UI is on top
        const std::optional<Target> target = SurfaceUnder(scene, pixel, screenSize);
        if (!target) return false;
        held_[fingerId] = *target;
    }
    auto it = held_.find(fingerId);
    if (it == held_.end()) return false;
    const Target target = it->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) held_.erase(it);
    if (!target.canvas || !target.surface) return false;
    // Off the surface the pointer is placed outside the canvas, so a release there clicks nothing.
    const glm::vec2 canvasPixel = CanvasPixel(scene, target, pixel, screenSize).value_or(glm::vec2(-1.0f));
    events->QueueCanvasPointer(*target.canvas, fingerId, phase, canvasPixel);
    return true;
}

std::optional<glm::vec2> WorldCanvasPointers::CanvasPixel(Scene& scene, const Target& target, glm::vec2 pixel,
                                                          glm::vec2 screenSize) {
    const Camera* camera = Camera::main(scene);
    if (!camera) return std::nullopt;
    const Ray ray = ScreenPointToRay(*camera, pixel, screenSize);
    return RayToQuadPixel(ray, target.surface->transform(), target.canvas->PixelSize());
}

std::optional<WorldCanvasPointers::Target> WorldCanvasPointers::SurfaceUnder(Scene& scene, glm::vec2 pixel,
                                                                             glm::vec2 screenSize) {
    for (MeshRenderer* surface : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!surface->canvasPointers || surface->canvasTexture.empty() || !surface->isActiveAndEnabled())
            continue;
        GameObject* canvasObject = scene.Find(surface->canvasTexture);
        Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
        if (!canvas || canvas->mode != Canvas::Mode::World) continue;
        Target target{Ref<Canvas>(canvas), Ref<GameObject>(&surface->gameObject())};
        if (CanvasPixel(scene, target, pixel, screenSize)) return target;
    }
    return std::nullopt;
}

}  // namespace engine
