/*
 * Keeps one scene's enabled canvases and focused input, held as the scene's own state.
 */
#include "platform/ui/UiRegistry.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

namespace engine {

UiRegistry& UiRegistry::Of(const Scene& scene) { return scene.State<UiRegistry>(); }

void UiRegistry::Add(Canvas& canvas) {
    const auto later = [](const Canvas* a, const Canvas* b) { return a->creationOrder() < b->creationOrder(); };
    // Inserted by creation order, not enabling order, so a canvas that is disabled and enabled
    // again returns to its old place.
    canvases_.insert(std::upper_bound(canvases_.begin(), canvases_.end(), &canvas, later), &canvas);
}

void UiRegistry::Remove(const Canvas& canvas) { std::erase(canvases_, &canvas); }

InputField* UiRegistry::focusedField() const {
    InputField* field = focused_.Get();
    return field && field->isActiveAndEnabled() && field->interactable ? field : nullptr;
}

void UiRegistry::Focus(InputField* field) { focused_ = Ref<InputField>(field); }

void UiRegistry::Unfocus(const InputField& field) {
    // The comparison keeps a field that already lost focus from clearing its successor's.
    if (focused_.Get() == &field) focused_ = nullptr;
}

}  // namespace engine
