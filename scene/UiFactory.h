#pragma once
// Building blocks for authoring the scene's UI: canvases, panels, labels and buttons with the game's look.
// Sizes are canvas units of the 1920x1080 reference resolution (matched by height, so 1080 units span the
// screen's height: on a 6-inch phone of 400 dpi about 2.5 units per dp, so 48 dp is 120 units).
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/Palette.h"

namespace ui {

struct Placement {
    glm::vec2 anchor{0.5f};  // anchor point in the parent, and the pivot
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, engine::Canvas::Mode mode,
                               int sortingOrder);
engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, const Placement& at);
engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, const Placement& at,
                              glm::vec4 color, const std::string& sprite = "panel");
// A panel over the whole parent, taking every press that reaches it (a modal backdrop).
engine::GameObject& MakeBackdrop(engine::GameObject& parent, const std::string& name, glm::vec4 color);
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        const Placement& at, float fontSize, glm::vec4 color,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label stretched over its parent with margins.
engine::Text& MakeFillLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, glm::vec4 color, float margin);
// A status bar: a track with a fill that follows the value (0..1), not draggable.
engine::Slider& MakeStatusBar(engine::GameObject& parent, const std::string& name, const Placement& at,
                              glm::vec4 fillColor);
// A scroll view's viewport: it clips its content and drags it, and takes presses over all of it (a clear
// picture under the items), so that a finger going down between two items still scrolls. Set its content.
engine::ScrollRect& MakeScrollView(engine::GameObject& parent, const std::string& name, const Placement& at);
// A button with a caption; bind its click on the button returned.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           const Placement& at, glm::vec4 color);

}  // namespace ui
