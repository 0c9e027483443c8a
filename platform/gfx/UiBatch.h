#pragma once
// Batched 2D drawing for screen-space and world-space canvases: coloured and textured quads,
// nine-slice panels, text, and nested clip rectangles (scroll-view masks).
//
// Canvas coordinates: origin at the top-left of the canvas, x right, y down, in canvas units; the
// canvas size given to Begin() is stretched over the whole target, so a reference-resolution canvas
// scales with the screen. Quads are clipped on the CPU, so clipping never splits a batch: a batch
// ends only when the texture changes. Solid quads and text share the glyph atlas page, so a panel of
// text and backgrounds costs one draw call per atlas page and image texture in use.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Handles.h"
#include "platform/gfx/TextLayout.h"

namespace engine::gfx {

struct RendererState;
class GlyphAtlas;

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // top-left corner and size, canvas units
};

// Region of a texture; (u0, v0) lands on the quad's bottom-left, (u1, v1) on its top-right.
// Texture coordinates have (0, 0) at the bottom-left of the image.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Border widths of a nine-slice sprite, in texture pixels.
struct NineSlice {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

struct CanvasTarget {
    RenderTargetId target{};  // null: the window's default framebuffer
    glm::vec2 size{0.0f};     // canvas units across the whole target; zero: the target's pixel size
    bool clear = false;       // clear the target to clearColour first (for a canvas-owned render texture)
    glm::vec4 clearColour{0.0f};
};

class UiBatch {
public:
    explicit UiBatch(RendererState& state);
    ~UiBatch();

    void Begin(const CanvasTarget& canvas);
    void End();  // flushes; the canvas is drawn when this returns

    void DrawRect(const Rect& rect, glm::vec4 colour);
    // A straight stroke from `from` to `to`, `width` canvas units across with square-cut ends, clipped
    // like every quad (so it costs one to three quads).
    void DrawLine(glm::vec2 from, glm::vec2 to, float width, glm::vec4 colour);
    void DrawImage(const Rect& rect, TextureId texture, glm::vec4 colour = glm::vec4(1.0f), UvRect uv = {});
    // Corners keep their size (border * borderScale canvas units), edges and centre stretch. Borders
    // shrink proportionally when the rectangle is smaller than them.
    void DrawNineSlice(const Rect& rect, TextureId texture, NineSlice border,
                       glm::vec4 colour = glm::vec4(1.0f), float borderScale = 1.0f);
    void DrawText(Font& font, std::string_view utf8, const Rect& box, const TextStyle& style,
                  glm::vec4 colour);
    // For callers that measured first: a layout made with pixelsPerUnit() at the box's top-left.
    void DrawLayout(Font& font, const TextLayout& layout, glm::vec2 boxOrigin, glm::vec4 colour);

    // Clip rectangles nest: each push intersects with the one before.
    void PushClip(const Rect& rect);
    void PopClip();

    float pixelsPerUnit() const { return pixelsPerUnit_; }  // target pixels per canvas unit (vertical)
    int atlasPageCount() const;

private:
    struct UiVertex;
    void Quad(Rect rect, UvRect uv, glm::vec4 colour, unsigned texture);
    // A convex polygon of `count` corners in order, already clipped.
    void SolidPolygon(const glm::vec2* corners, size_t count, glm::vec4 colour);
    void Flush();
    unsigned SolidTexture() const;

    RendererState& state_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::vector<UiVertex> vertices_;
    std::vector<Rect> clips_;
    unsigned currentTexture_ = 0;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    size_t indexCapacityQuads_ = 0;
    glm::vec2 canvasSize_{0.0f};
    float pixelsPerUnit_ = 1.0f;
    RenderTargetId target_;
    bool inCanvas_ = false;
};

}  // namespace engine::gfx
