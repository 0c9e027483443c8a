/*
 * Collects 2D rectangles, lines, images and text as quads and draws them in as few GL calls as the
 * texture order allows. Begin picks the target and the canvas units, the draw methods append four
 * vertices per quad through Quad or SolidPolygon, and End submits what is left. A change of
 * texture forces a Flush first, which keeps the drawing order intact. Clipping is done on the CPU
 * by trimming the geometry against the top of the clip stack, so a clip change does not split a
 * batch.
 */
#include "platform/gfx/UiBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "GlyphAtlas.h"
#include "RendererState.h"
#include "platform/base/Log.h"

namespace engine::gfx {

// The attribute pointers set in the constructor read this layout, so a change to a field's type
// must be matched there.
struct UiBatch::UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 colour;
};

namespace {
glm::u8vec4 PackColour(glm::vec4 colour) {
    // Adding 0.5 before the truncating conversion rounds to nearest: 0.5 becomes 128.
    return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give a zero width or height, never a negative one.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// The part of `uv` that the clipped rectangle still shows. y grows down, v grows up.
UvRect ClipUv(const Rect& full, const Rect& shown, UvRect uv) {
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Expects a non-empty full rectangle. If it starts at 0 with width 100 and 25 to 75 stays
    // visible, left and right are 0.25 and 0.75. Vertically the fractions run from v1 at the top
    // to v0 at the bottom.
    const float left = (shown.x - full.x) / full.width, right = (shown.x + shown.width - full.x) / full.width;
    const float top = (shown.y - full.y) / full.height,
                bottom = (shown.y + shown.height - full.y) / full.height;
    return {lerp(uv.u0, uv.u1, left), lerp(uv.v1, uv.v0, bottom), lerp(uv.u0, uv.u1, right),
            lerp(uv.v1, uv.v0, top)};
}

// A convex polygon of a few corners: a quad, and what clipping to a rectangle leaves of it (at most 8).
struct Polygon {
    std::array<glm::vec2, 8> corners;
    size_t count = 0;
};

// Sutherland-Hodgman against one edge of a clip rectangle: keeps the corners whose `axis` coordinate lies on
// the `keepBelow` side of `bound`, cutting the edges that cross it.
void ClipToEdge(Polygon& polygon, int axis, float bound, bool keepBelow) {
    const auto inside = [&](glm::vec2 p) { return keepBelow ? p[axis] <= bound : p[axis] >= bound; };
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const glm::vec2 a = polygon.corners[i], b = polygon.corners[(i + 1) % polygon.count];
        // Cutting a convex shape by one edge adds at most one corner, so a quad cut four times
        // needs no more than 8. The capacity check guards the array if the input is not convex.
        if (inside(a) && kept.count < kept.corners.size()) kept.corners[kept.count++] = a;
        // The ends lie on different sides, so the divisor is not zero. From 2 to 10 with bound 4
        // the cut falls a quarter of the way along.
        if (inside(a) != inside(b) && kept.count < kept.corners.size())
            kept.corners[kept.count++] = a + (b - a) * ((bound - a[axis]) / (b[axis] - a[axis]));
    }
    polygon = kept;
}

// A polygon wholly outside ends with count 0, which SolidPolygon ignores.
void ClipToRect(Polygon& polygon, const Rect& clip) {
    ClipToEdge(polygon, 0, clip.x, false);
    ClipToEdge(polygon, 0, clip.x + clip.width, true);
    ClipToEdge(polygon, 1, clip.y, false);
    ClipToEdge(polygon, 1, clip.y + clip.height, true);
}

}  // namespace

UiBatch::UiBatch(RendererState& state) : state_(state), atlas_(std::make_unique<GlyphAtlas>(state)) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, colour)));
    // The vertex array records this binding, so it must be made while the array is bound. Flush
    // relies on it to upload and use indices without binding the buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

int UiBatch::atlasPageCount() const { return atlas_->pageCount(); }

void UiBatch::Begin(const CanvasTarget& canvas) {
    // Pending quads belong to the previous target, so they are drawn before target_ changes.
    if (inCanvas_) End();
    target_ = canvas.target;
    const glm::ivec2 pixels = BindTarget(state_, target_);
    // Without a usable canvas size, one unit is one pixel.
    canvasSize_ = canvas.size.x > 0.0f && canvas.size.y > 0.0f ? canvas.size : glm::vec2(pixels);
    // Only the height sets the scale: 1080 pixels over 540 units gives 2, the factor DrawText uses
    // to pick glyph resolution.
    pixelsPerUnit_ = static_cast<float>(pixels.y) / canvasSize_.y;
    if (canvas.clear) {
        glClearColor(canvas.clearColour.r, canvas.clearColour.g, canvas.clearColour.b, canvas.clearColour.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Clips do not carry over from one canvas to the next.
    clips_.clear();
    vertices_.clear();
    currentTexture_ = 0;
    inCanvas_ = true;
}

void UiBatch::End() {
    Flush();
    inCanvas_ = false;
}

// Stays on the current atlas page when there is one, so rectangles mixed with text do not break
// the batch. Callers use the same SolidUv for whichever page comes back, so that spot has to be
// solid on each page.
unsigned UiBatch::SolidTexture() const {
    for (int page = 0; page < atlas_->pageCount(); ++page)
        if (atlas_->PageTexture(page) == currentTexture_) return currentTexture_;
    atlas_->EnsureFirstPage();
    return atlas_->PageTexture(0);
}

void UiBatch::Quad(Rect rect, UvRect uv, glm::vec4 colour, unsigned texture) {
    if (!inCanvas_) {
        LogError("UI drawing outside begin()/end() ignored");
        return;
    }
    // Empty rectangles must stop here because ClipUv divides by the size. Texture name 0 means
    // there is nothing to sample, so the quad is dropped.
    if (rect.width <= 0.0f || rect.height <= 0.0f || texture == 0) return;
    if (!clips_.empty()) {
        const Rect shown = Intersect(rect, clips_.back());
        if (shown.width <= 0.0f || shown.height <= 0.0f) return;
        // Uses the unclipped rectangle, so it has to run before rect is replaced.
        uv = ClipUv(rect, shown, uv);
        rect = shown;
    }
    // Flush draws with currentTexture_, so it must run before the new name is stored.
    if (texture != currentTexture_) Flush();
    currentTexture_ = texture;
    const glm::u8vec4 c = PackColour(colour);
    const float right = rect.x + rect.width, bottom = rect.y + rect.height;
    // Clockwise on screen from the top left, the order the index pattern in Flush expects. The top
    // edge takes v1 because v grows upward.
    vertices_.push_back({{rect.x, rect.y}, {uv.u0, uv.v1}, c});
    vertices_.push_back({{right, rect.y}, {uv.u1, uv.v1}, c});
    vertices_.push_back({{right, bottom}, {uv.u1, uv.v0}, c});
    vertices_.push_back({{rect.x, bottom}, {uv.u0, uv.v0}, c});
}

void UiBatch::DrawRect(const Rect& rect, glm::vec4 colour) {
    Quad(rect, atlas_->SolidUv(), colour, SolidTexture());
}

void UiBatch::DrawLine(glm::vec2 from, glm::vec2 to, float width, glm::vec4 colour) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0.0f || width <= 0.0f) return;
    // Perpendicular to the line and half its width long: from (0, 0) to (10, 0) with width 2 it is
    // (0, 1).
    const glm::vec2 side = glm::vec2(-along.y, along.x) * (width * 0.5f / length);
    Polygon stroke{{from + side, to + side, to - side, from - side}, 4};
    if (!clips_.empty()) ClipToRect(stroke, clips_.back());
    SolidPolygon(stroke.corners.data(), stroke.count, colour);
}

// Fanned from the first corner, two triangles per quad (the last may repeat a corner).
void UiBatch::SolidPolygon(const glm::vec2* corners, size_t count, glm::vec4 colour) {
    if (!inCanvas_) {
        LogError("UI drawing outside begin()/end() ignored");
        return;
    }
    if (count < 3) return;
    const unsigned texture = SolidTexture();
    if (texture != currentTexture_) Flush();
    currentTexture_ = texture;
    const UvRect solid = atlas_->SolidUv();
    // All corners sample the middle of the solid area, which keeps filtering away from its edges.
    const glm::vec2 uv{(solid.u0 + solid.u1) * 0.5f, (solid.v0 + solid.v1) * 0.5f};
    const glm::u8vec4 c = PackColour(colour);
    const auto corner = [&](size_t i) { return corners[std::min(i, count - 1)]; };
    // Five corners give the quads 0 1 2 3 and 0 3 4 4, the second ending in a triangle of no area.
    // Keeping to four vertices per primitive lets polygons share the quad index buffer.
    for (size_t i = 1; i + 1 < count; i += 2)
        for (size_t k : {size_t{0}, i, i + 1, i + 2}) vertices_.push_back({corner(k), uv, c});
}

void UiBatch::DrawImage(const Rect& rect, TextureId texture, glm::vec4 colour, UvRect uv) {
    Quad(rect, uv, colour, state_.resources.TextureName(texture));
}

void UiBatch::DrawNineSlice(const Rect& rect, TextureId texture, NineSlice border, glm::vec4 colour,
                            float borderScale) {
    const GpuTexture* image = state_.resources.textures.Get(texture);
    if (!image) return;
    const glm::vec2 textureSize(image->desc.width, image->desc.height);
    float left = border.left * borderScale, right = border.right * borderScale;
    float top = border.top * borderScale, bottom = border.bottom * borderScale;
    // Borders that do not fit are scaled down together: 30 + 30 on a width of 40 become 20 each,
    // leaving no middle column.
    const float shrinkX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
    const float shrinkY = top + bottom > rect.height ? rect.height / (top + bottom) : 1.0f;
    left *= shrinkX, right *= shrinkX, top *= shrinkY, bottom *= shrinkY;
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + top, rect.y + rect.height - bottom, rect.y + rect.height};
    // Texture coordinates use the unscaled borders, since borderScale changes only the size on the
    // canvas. A border of 16 in a 64 pixel texture ends at 0.25.
    const std::array<float, 4> us{0.0f, border.left / textureSize.x, 1.0f - border.right / textureSize.x,
                                  1.0f};
    const std::array<float, 4> vs{1.0f, 1.0f - border.top / textureSize.y, border.bottom / textureSize.y,
                                  0.0f};
    // Slices without area are dropped by Quad, and the rest share one texture and so one batch.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Quad({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                 {us[column], vs[row + 1], us[column + 1], vs[row]}, colour, image->name);
}

void UiBatch::DrawText(Font& font, std::string_view utf8, const Rect& box, const TextStyle& style,
                       glm::vec4 colour) {
    DrawLayout(font, LayoutText(font, utf8, {box.width, box.height}, style, pixelsPerUnit_), {box.x, box.y},
               colour);
}

void UiBatch::DrawLayout(Font& font, const TextLayout& layout, glm::vec2 boxOrigin, glm::vec4 colour) {
    // Converts between units and target pixels for snapping: at 0.5, a pen at 10.3 is 20.6 pixels,
    // rounds to 21 and returns as 10.5.
    const float upp = layout.unitsPerPixel;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& glyph = atlas_->Glyph(font, placed.codepoint, layout.pixelSize);
        // A negative page marks a glyph with nothing to draw from the atlas.
        if (glyph.page < 0) continue;
        // Whole target pixels keep the rasterised glyph crisp.
        const glm::vec2 pen = glm::round((boxOrigin + placed.pen) / upp) * upp;
        // The vertical bearing is measured up from the baseline while canvas y grows down, hence
        // the subtraction.
        const Rect rect{pen.x + glyph.metrics.bearing.x * upp, pen.y - glyph.metrics.bearing.y * upp,
                        glyph.metrics.size.x * upp, glyph.metrics.size.y * upp};
        Quad(rect, glyph.uv, colour, atlas_->PageTexture(glyph.page));
    }
}

void UiBatch::PushClip(const Rect& rect) {
    // Stores the intersection with the enclosing clip, so the top entry alone is the full
    // effective clip.
    clips_.push_back(clips_.empty() ? rect : Intersect(rect, clips_.back()));
}

void UiBatch::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void UiBatch::Flush() {
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // Target and state are set for each batch, so GL calls made between Begin and here do not leak
    // into the draw.
    BindTarget(state_, target_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage instead of being multiplied by itself: 0.5 over 0.5 gives 0.75,
    // which matters when the target is composited later.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state_.uiProgram->Use();
    // Bottom and top are swapped so that y 0 is the upper edge.
    const glm::mat4 projection = glm::orthoRH_NO(0.0f, canvasSize_.x, canvasSize_.y, 0.0f, -1.0f, 1.0f);
    glUniformMatrix4fv(state_.uiProgram->Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(state_.uiProgram->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // The index pattern is the same for any batch, so the buffer is rebuilt only when it is too
    // small. It at least doubles: capacity 100 and a batch of 120 give 200.
    if (quads > indexCapacityQuads_) {
        indexCapacityQuads_ = std::max(quads, indexCapacityQuads_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexCapacityQuads_ * 6);
        for (uint32_t q = 0; q < indexCapacityQuads_; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++state_.stats.uiDrawCalls;
    ++state_.stats.drawCalls;
    state_.stats.triangles += static_cast<int>(quads * 2);
    // Only the vertices are reset; currentTexture_ stays, so later quads with that texture start a
    // batch without another flush.
    vertices_.clear();
}

}  // namespace engine::gfx
