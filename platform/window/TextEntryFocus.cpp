#include "platform/scene/Scene.h"
#include "platform/ui/UiRegistry.h"
#include "platform/window/TextEntry.h"

// Following the focused field and ending an edit, alike in both window backends; each starts and stops
// the system's typing in its own Focus.
namespace engine {

void TextEntry::Track(const Scene& scene) {
    InputField* focused = UiRegistry::Of(scene).focusedField();
    if (focused != field_.Get()) Focus(focused);
}

void TextEntry::EndEdit() {
    InputField* field = field_.Get();
    Focus(nullptr);
    if (field) field->SetTextAsTyped(field->text());
}

}  // namespace engine
