#pragma once
// Glyph bitmaps packed into 1024x1024 single-channel pages on demand; a full page adds a new one.
// Pages sample as white with the coverage in alpha (texture swizzle), and each page keeps a small
// solid block so plain quads can draw from the same page without a texture change.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "RendererState.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/UiBatch.h"

namespace engine::gfx {

struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space, or a glyph with an empty bitmap)
    UvRect uv;
    GlyphMetrics metrics;  // pixels
};

class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    explicit GlyphAtlas(RendererState& state) : state_(state) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Rasterises and uploads on first use. Cost: one FreeType render and one texture upload per new glyph.
    const AtlasGlyph& Glyph(Font& font, char32_t codepoint, int pixelSize);
    GLuint PageTexture(int page) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    UvRect SolidUv() const;  // the solid block, on every page
    int EnsureFirstPage();   // solid quads need a page before any glyph exists; returns the page count

private:
    bool Place(int width, int height, glm::ivec2& at);
    void AddPage();

    RendererState& state_;
    std::vector<TextureId> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine::gfx
