#include "platform/render/CanvasRenderer.h"

#include <cmath>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3.0f;  // canvas units

gfx::TextStyle StyleOf(const Text& text) {
    static constexpr gfx::HAlign kH[] = {gfx::HAlign::Left, gfx::HAlign::Centre, gfx::HAlign::Right};
    static constexpr gfx::VAlign kV[] = {gfx::VAlign::Top, gfx::VAlign::Middle, gfx::VAlign::Bottom};
    const int anchor = static_cast<int>(text.alignment);
    gfx::TextStyle style;
    style.size = text.fontSize;
    style.hAlign = kH[anchor % 3];
    style.vAlign = kV[anchor / 3];
    style.wrap = text.wrap;
    return style;
}

// A control's own picture shows its state: darker while pressed, faded while not interactable.
glm::vec4 ControlTint(const GameObject& object, glm::vec4 colour) {
    const Selectable* control = object.GetComponent<Selectable>();
    if (!control) return colour;
    if (!control->interactable) return {glm::vec3(colour) * 0.75f, colour.a * 0.6f};
    if (control->pressed()) return {glm::vec3(colour) * 0.8f, colour.a};
    return colour;
}

const InputField* FocusedField(const Canvas& canvas) {
    for (InputField* field : canvas.scene().FindObjectsOfType<InputField>())
        if (field->focused() && field->interactable && field->textComponent) return field;
    return nullptr;
}

}  // namespace

void CanvasRenderer::Draw(gfx::UiBatch& batch, const Canvas& canvas, double timeSeconds) {
    batch_ = &batch;
    canvasHeight_ = canvas.CanvasRect().max.y;
    focused_ = FocusedField(canvas);
    caretOn_ = std::fmod(timeSeconds, 1.0) < 0.55;
    for (const Transform* child : canvas.transform().children()) DrawObject(child->gameObject());
    batch_ = nullptr;
}

void CanvasRenderer::DrawObject(const GameObject& object) {
    if (!object.activeInHierarchy() || object.GetComponent<Canvas>())
        return;  // nested canvases draw on their own
    if (object.GetComponent<RectTransform>()) {
        DrawImage(object);
        DrawText(object);
    }
    for (const Transform* child : object.transform().children()) DrawObject(child->gameObject());
}

gfx::Rect CanvasRenderer::ToBatchRect(const GameObject& object) const {
    const Rect r = object.GetComponent<RectTransform>()->CanvasRect();
    return {r.min.x, canvasHeight_ - r.max.y, r.size().x, r.size().y};
}

void CanvasRenderer::DrawImage(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->isActiveAndEnabled() || image->color.a <= 0.0f) return;
    gfx::Rect rect = ToBatchRect(object);
    const glm::vec4 colour = ControlTint(object, image->color);
    const SpriteLibrary::Sprite* sprite = image->sprite.empty() ? nullptr : sprites_.Find(image->sprite);
    if (image->type == Image::Type::Filled) {
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        rect.width *= fill;
        if (sprite)
            batch_->drawImage(rect, sprite->texture, colour, {0.0f, 0.0f, fill, 1.0f});
        else
            batch_->drawRect(rect, colour);
        return;
    }
    if (!sprite)
        batch_->drawRect(rect, colour);
    else if (image->type == Image::Type::Sliced)
        batch_->drawNineSlice(rect, sprite->texture, sprite->border, colour);
    else
        batch_->drawImage(rect, sprite->texture, colour);
}

void CanvasRenderer::DrawText(const GameObject& object) {
    const Text* text = object.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled()) return;
    const gfx::Rect box = ToBatchRect(object);
    const gfx::TextStyle style = StyleOf(*text);
    const bool editing = focused_ && focused_->textComponent.Get() == text;
    if (!editing) {
        if (!text->text.empty()) batch_->drawText(font_, text->text, box, style, text->color);
        return;
    }
    const std::string shown = text->text + composition_;
    const gfx::TextLayout layout =
        gfx::layoutText(font_, shown, {box.width, box.height}, style, batch_->pixelsPerUnit());
    batch_->drawLayout(font_, layout, {box.x, box.y}, text->color);
    if (!caretOn_) return;
    // Text inputs hold one line: the caret stands at its end (where the alignment puts an empty one).
    const float height = layout.size.y > 0.0f ? layout.size.y : style.size;
    batch_->drawRect({box.x + layout.offset.x + layout.size.x, box.y + layout.offset.y, kCaretWidth, height},
                     text->color);
}

}  // namespace engine
