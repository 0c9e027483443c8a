/*
 * Turns short calls into scene objects with their UI components already set up, so that windows
 * and pages need not assemble them by hand. MakeCanvas starts a tree at the scene's root; the
 * other builders go through MakeRect, which hangs a new object under its parent and copies the
 * parent's layer. Larger pieces are built from smaller ones: a button is a panel with a stretched
 * label, a status bar two panels and a slider. The reference returned is to the object or its main
 * component, for the caller to restyle or bind.
 */
#include "scene/UiFactory.h"

#include "platform/ui/RectMask.h"

namespace ui {

using engine::GameObject;

GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, engine::Canvas::Mode mode, int sortingOrder) {
    GameObject& object = scene.CreateObject(name);
    // Set before children exist, because MakeRect copies the parent's layer once, at creation; a
    // later change here would not reach them.
    object.layer = 5;  // UI
    object.AddComponent<engine::RectTransform>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.mode = mode;
    canvas.sortingOrder = sortingOrder;
    return object;
}

GameObject& MakeRect(GameObject& parent, const std::string& name, const Placement& at) {
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    object.layer = parent.layer;
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the real size, and the position runs from the
    // parent's anchor point to the same point of this rect. Anchor {1, 1} with position {-30,
    // -140} puts the top right corner 30 left of and 140 below the parent's top right corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = at.anchor;
    rect.anchoredPosition = at.position;
    rect.sizeDelta = at.size;
    return object;
}

GameObject& MakePanel(GameObject& parent, const std::string& name, const Placement& at, glm::vec4 color,
                      const std::string& sprite) {
    GameObject& object = MakeRect(parent, name, at);
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = sprite;
    image.type = engine::Image::Type::Sliced;
    return object;
}

GameObject& MakeBackdrop(GameObject& parent, const std::string& name, glm::vec4 color) {
    GameObject& object = MakeRect(parent, name, {});
    // Replaces the default Placement, which would leave a 100 by 100 square in the middle.
    object.GetComponent<engine::RectTransform>()->Stretch();
    object.AddComponent<engine::Image>().color = color;
    return object;
}

engine::Text& MakeLabel(GameObject& parent, const std::string& name, const std::string& text, const Placement& at,
                        float fontSize, glm::vec4 color, engine::TextAnchor alignment) {
    GameObject& object = MakeRect(parent, name, at);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

engine::Text& MakeFillLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                            glm::vec4 color, float margin) {
    engine::Text& label = MakeLabel(parent, name, text, {}, fontSize, color);
    label.GetComponent<engine::RectTransform>()->Stretch(margin, margin, margin, margin);
    return label;
}

engine::Slider& MakeStatusBar(GameObject& parent, const std::string& name, const Placement& at, glm::vec4 fillColor) {
    GameObject& track = MakePanel(parent, name, at, palette::kTrack, "button");
    auto& slider = track.AddComponent<engine::Slider>();
    slider.interactable = false;
    GameObject& fill = MakePanel(track, "Fill", {}, fillColor, "button");
    auto* rect = fill.GetComponent<engine::RectTransform>();
    rect->Stretch(6, 6, 6, 6);
    slider.fillRect = rect;
    // Comes after fillRect is set, so the slider already has its fill when the bar is put to full.
    slider.SetValue(1.0f);
    return slider;
}

engine::Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption,
                           const Placement& at, glm::vec4 color) {
    GameObject& object = MakePanel(parent, name, at, color, "button");
    auto& button = object.AddComponent<engine::Button>();
    // The caption is the button's first child, and BuildCard fetches it as child 0, so nothing may
    // be added before it. Its size follows the height: a button 110 high gets 46.2.
    MakeFillLabel(object, "Text", caption, at.size.y * 0.42f, palette::kWhite, 8.0f);
    return button;
}

engine::ScrollRect& MakeScrollView(GameObject& parent, const std::string& name, const Placement& at) {
    GameObject& view = MakeRect(parent, name, at);
    view.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    view.AddComponent<engine::RectMask>();
    return view.AddComponent<engine::ScrollRect>();
}

}  // namespace ui
