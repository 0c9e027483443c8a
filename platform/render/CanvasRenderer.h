#pragma once
// Draws UI canvases with the renderer's UI batch: images (plain, sliced, filled), line plots, text labels,
// the caret and IME composition of the focused text input, and the pressed and disabled looks of controls.
// Objects draw in hierarchy order (a parent under its children, earlier siblings under later ones, unless a
// DrawOrder puts some beneath the others), as the event path picks the topmost.
//
// Each RectMask clips what lies below it (masks nest), and what lies wholly outside the masks is not
// drawn or visited (see CanvasWalk.h); labels keep their layouts between frames (TextLayoutCache.h).
//
// The UI model's canvas units have their origin at the bottom-left, y up; the batch's at the top-left,
// y down: rectangles are flipped here and nowhere else.
#include <optional>
#include <string>

#include "platform/gfx/UiBatch.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class InputField;
class SpriteLibrary;
class Text;

// How a label is laid out: its size, alignment and wrapping.
gfx::TextStyle TextStyleOf(const Text& text);

class CanvasRenderer {
public:
    CanvasRenderer(SpriteLibrary& sprites, gfx::Font& font)
        : sprites_(sprites), font_(font), layouts_(font) {}

    // Draws the canvas's tree into the batch, which must be between Begin() (with the canvas's size
    // in canvas units) and End().
    void Draw(gfx::UiBatch& batch, const Canvas& canvas, double timeSeconds);
    // The IME's text being composed, shown after the focused input's text.
    void SetComposition(std::string text) { composition_ = std::move(text); }

    const TextLayoutCache& layouts() const { return layouts_; }

private:
    void DrawObject(const GameObject& object, const Rect& parentRect, std::optional<Rect> clip);
    void DrawImage(const GameObject& object, const gfx::Rect& rect);
    void DrawLinePlot(const GameObject& object, const Rect& rect);
    void DrawText(const GameObject& object, const gfx::Rect& box);
    gfx::Rect ToBatchRect(const Rect& rect) const;

    SpriteLibrary& sprites_;
    gfx::Font& font_;
    TextLayoutCache layouts_;
    std::string composition_;
    gfx::UiBatch* batch_ = nullptr;
    float canvasHeight_ = 0.0f;
    const InputField* focused_ = nullptr;
    bool caretOn_ = false;
};

}  // namespace engine
