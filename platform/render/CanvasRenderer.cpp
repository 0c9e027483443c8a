/*
 * Walks a canvas's object tree and turns each object's image, line plot and label into batch
 * calls, pushing a clip around the children wherever a mask narrows what shows. Draw stores the
 * batch, canvas height, focused field and caret phase in members before it walks the tree; the
 * other methods read them, so they work only within a Draw call. Rectangles stay in canvas units,
 * y up, during the walk and are flipped just before they are drawn.
 */
#include "platform/render/CanvasRenderer.h"

#include <cmath>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LinePlot.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistry.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3.0f;  // canvas units

// A control's own picture shows its state: darker while pressed, faded while not interactable.
glm::vec4 ControlTint(const GameObject& object, glm::vec4 colour) {
    // Disabled is tested before pressed, so a control that is both looks disabled. A fully opaque
    // white picture turns to 0.75 grey at alpha 0.6 when disabled, and to 0.8 grey, still opaque,
    // when pressed.
    const Selectable* control = object.GetComponent<Selectable>();
    if (!control) return colour;
    if (!control->interactable) return {glm::vec3(colour) * 0.75f, colour.a * 0.6f};
    if (control->pressed()) return {glm::vec3(colour) * 0.8f, colour.a};
    return colour;
}

// Focus belongs to the scene, so the field may sit on another canvas; no label drawn here then
// matches it. A field without a text component counts as no focus, which lets DrawText compare its
// label unchecked.
const InputField* FocusedField(const Canvas& canvas) {
    const InputField* field = UiRegistry::Of(canvas.scene()).focusedField();
    return field && field->textComponent ? field : nullptr;
}

}  // namespace

gfx::TextStyle TextStyleOf(const Text& text) {
    static constexpr gfx::HAlign kH[] = {gfx::HAlign::Left, gfx::HAlign::Centre, gfx::HAlign::Right};
    static constexpr gfx::VAlign kV[] = {gfx::VAlign::Top, gfx::VAlign::Middle, gfx::VAlign::Bottom};
    // The alignment's value is read as row * 3 + column: 5 gives column 2 (right) and row 1
    // (middle). The enum must keep that order and stay within 0 to 8, or the tables are read out
    // of bounds.
    const int anchor = static_cast<int>(text.alignment);
    gfx::TextStyle style;
    style.size = text.fontSize;
    style.hAlign = kH[anchor % 3];
    style.vAlign = kV[anchor / 3];
    style.wrap = text.wrap;
    return style;
}

void CanvasRenderer::Draw(gfx::UiBatch& batch, const Canvas& canvas, double timeSeconds) {
    batch_ = &batch;
    canvasHeight_ = canvas.CanvasRect().max.y;
    focused_ = FocusedField(canvas);
    // The caret shows for the first 0.55 s of each second: at 12.3 s it is on, at 12.7 s off.
    caretOn_ = std::fmod(timeSeconds, 1.0) < 0.55;
    const Rect whole = canvas.CanvasRect();
    for (const Transform* child : ChildrenToVisit(canvas.gameObject(), whole, std::nullopt))
        DrawObject(child->gameObject(), whole, std::nullopt);
    layouts_.EndPass();
    batch_ = nullptr;
}

void CanvasRenderer::DrawObject(const GameObject& object, const Rect& parentRect, std::optional<Rect> clip) {
    if (!object.activeInHierarchy() || object.GetComponent<Canvas>())
        return;  // nested canvases draw on their own
    const Rect rect = RectOf(object, parentRect);
    // An object without a RectTransform, or outside the clip, draws nothing itself, but the walk
    // still goes on to its children, which may reach beyond its rectangle.
    if (object.GetComponent<RectTransform>() && (!clip || rect.Overlaps(*clip))) {
        DrawImage(object, ToBatchRect(rect));
        DrawLinePlot(object, rect);
        DrawText(object, ToBatchRect(rect));
    }
    const std::optional<Rect> inner = ClipUnder(object, rect, clip);
    // An unchanged clip needs no push, so objects that add no mask cost the batch nothing.
    if (inner == clip) {
        for (const Transform* child : ChildrenToVisit(object, rect, clip))
            DrawObject(child->gameObject(), rect, clip);
        return;
    }
    if (inner->size().x <= 0.0f || inner->size().y <= 0.0f) return;  // the mask leaves nothing visible
    batch_->PushClip(ToBatchRect(rect));
    for (const Transform* child : ChildrenToVisit(object, rect, inner))
        DrawObject(child->gameObject(), rect, inner);
    batch_->PopClip();
}

gfx::Rect CanvasRenderer::ToBatchRect(const Rect& r) const {
    // With a canvas 600 high, a rectangle from y 100 to 150 gets its batch top at 600 - 150 = 450
    // and keeps its height of 50.
    return {r.min.x, canvasHeight_ - r.max.y, r.size().x, r.size().y};
}

void CanvasRenderer::DrawImage(const GameObject& object, const gfx::Rect& box) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->isActiveAndEnabled() || image->color.a <= 0.0f) return;
    gfx::Rect rect = box;
    const glm::vec4 colour = ControlTint(object, image->color);
    const SpriteLibrary::Sprite* sprite = image->sprite.empty() ? nullptr : sprites_.Find(image->sprite);
    if (image->type == Image::Type::Filled) {
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        // The box and the texture's u range shrink by the same fraction, so the picture is
        // uncovered from the left instead of squeezed: a 200 wide image at 0.25 draws 50 units
        // showing u 0 to 0.25.
        rect.width *= fill;
        if (sprite)
            batch_->DrawImage(rect, sprite->texture, colour, {0.0f, 0.0f, fill, 1.0f});
        else
            batch_->DrawRect(rect, colour);
        return;
    }
    if (!sprite)
        batch_->DrawRect(rect, colour);
    else if (image->type == Image::Type::Sliced)
        batch_->DrawNineSlice(rect, sprite->texture, sprite->border, colour);
    else
        batch_->DrawImage(rect, sprite->texture, colour);
}

// Each joint gets a square of the line's width, so that the strokes meet without a notch; a lone point is a
// dot three times as wide, so that the first day of a plot shows.
void CanvasRenderer::DrawLinePlot(const GameObject& object, const Rect& rect) {
    const LinePlot* plot = object.GetComponent<LinePlot>();
    if (!plot || !plot->isActiveAndEnabled()) return;
    if (plot->axisWidth > 0.0f) batch_->DrawRect(ToBatchRect(plot->Baseline(rect)), plot->axisColor);
    const std::vector<glm::vec2> line = plot->Polyline(rect);
    const auto toBatch = [&](glm::vec2 p) { return glm::vec2(p.x, canvasHeight_ - p.y); };
    const float half = plot->lineWidth * 0.5f;
    if (line.size() == 1) {
        const glm::vec2 dot = toBatch(line[0]);
        const float side = plot->lineWidth * 3.0f;
        batch_->DrawRect({dot.x - side * 0.5f, dot.y - side * 0.5f, side, side}, plot->color);
    }
    // Written as i + 1 < size because size() - 1 would wrap around for an empty line. Four points
    // give three strokes, with joints at points 1 and 2 only.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        batch_->DrawLine(toBatch(line[i]), toBatch(line[i + 1]), plot->lineWidth, plot->color);
        if (i > 0) {
            const glm::vec2 joint = toBatch(line[i]);
            batch_->DrawRect({joint.x - half, joint.y - half, plot->lineWidth, plot->lineWidth}, plot->color);
        }
    }
}

void CanvasRenderer::DrawText(const GameObject& object, const gfx::Rect& box) {
    const Text* text = object.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled()) return;
    gfx::TextStyle style = TextStyleOf(*text);
    const bool editing = focused_ && focused_->textComponent.Get() == text;
    // An empty label is skipped unless it is being edited, when its caret must still appear.
    if (!editing && text->text.empty()) return;
    if (!editing) {
        const gfx::TextLayout& layout =
            layouts_.Get(text, text->text, {box.width, box.height}, style, batch_->pixelsPerUnit());
        batch_->DrawLayout(font_, layout, {box.x, box.y}, text->color);
        return;
    }
    // Text inputs hold one line, laid out at its full width: it scrolls so that the caret at its end stays
    // in the box, and the box clips what scrolled out.
    style.wrap = false;
    // The composition is added to this copy only; the label's own text stays as it is.
    const std::string edited = text->text + composition_;
    const gfx::TextLayout& layout =
        layouts_.Get(text, edited, {0.0f, box.height}, style, batch_->pixelsPerUnit());
    // Room is kept for the caret after the text. In a box 200 wide, text 260 wide gives 197 - 260
    // = -63: it slides left, ends at 197 and the caret fills the last 3 units. Text 97 wide leaves
    // 100 spare, so it shifts by 0, 50 or 100 for left, centre or right.
    const float room = box.width - kCaretWidth;
    float shift = room - layout.size.x;
    if (shift >= 0.0f)
        shift = style.hAlign == gfx::HAlign::Left     ? 0.0f
                : style.hAlign == gfx::HAlign::Centre ? shift * 0.5f
                                                      : shift;
    batch_->PushClip(box);
    batch_->DrawLayout(font_, layout, {box.x + shift, box.y}, text->color);
    if (caretOn_) {
        // A layout without height, as empty text may give, would hide the caret, so the font size
        // stands in.
        const float height = layout.size.y > 0.0f ? layout.size.y : style.size;
        batch_->DrawRect({box.x + shift + layout.size.x, box.y + layout.offset.y, kCaretWidth, height},
                         text->color);
    }
    batch_->PopClip();
}

}  // namespace engine
