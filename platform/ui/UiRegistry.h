#pragma once
// What the renderer and the event path look up every frame, kept per scene so that nobody searches the
// scene for it: the enabled canvases (in creation order) and the text input that has focus.
#include <vector>

#include "platform/scene/Ref.h"

namespace engine {

class Canvas;
class InputField;
class Scene;

class UiRegistry {
public:
    static UiRegistry& Of(const Scene& scene);

    // Canvases add themselves when enabled and leave when disabled or destroyed.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

    // The focused input, or null when none has focus or the one that had it is gone, disabled or not
    // interactable. Focusing one takes focus from the one before.
    InputField* focusedField() const;
    void Focus(InputField* field);
    void Unfocus(const InputField& field);  // if it has focus

private:
    std::vector<Canvas*> canvases_;
    Ref<InputField> focused_;
};

}  // namespace engine
