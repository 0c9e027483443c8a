/*
 * Packs glyph coverage into texture pages and hands out where each glyph lies. Glyph looks up a
 * key of font, size and codepoint; on a miss it rasterises, finds room through Place, adds a page
 * if that fails, uploads and caches the result. Only the newest page is filled, and cursor_ and
 * rowHeight_ describe its current row. DefinePage and UploadCoverage work on whichever texture is
 * bound, so callers bind the page first.
 */
#include "GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine::gfx {
namespace {
constexpr int padding = 1;    // texels between glyphs so bilinear sampling never bleeds a neighbour in
constexpr int solidSide = 4;  // the solid block at each page's origin

// Codepoints end at 0x10FFFF and so stay below bit 21, the size starts at bit 21 and the font
// serial at bit 40: serial 1, size 16 and 'A' give 2^40 + 16 * 2^21 + 65.
uint64_t GlyphKey(const Font& font, char32_t codepoint, int pixelSize) {
    return (font.serial() << 40) ^ (static_cast<uint64_t>(pixelSize) << 21) ^ codepoint;
}

// Pages sample as white with the coverage in alpha: the UI shader treats them like any RGBA image.
#ifdef __EMSCRIPTEN__
// WebGL2 cannot swizzle: there the page is made of luminance-alpha texels, white with the coverage.
void DefinePage() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GlyphAtlas::pageSize, GlyphAtlas::pageSize, 0,
                 GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, nullptr);
}

void UploadCoverage(glm::ivec2 at, glm::ivec2 size, const uint8_t* coverage) {
    // Filling with 255 makes the luminance white, and the loop overwrites only the odd bytes:
    // coverage 0, 128 becomes 255, 0, 255, 128.
    std::vector<uint8_t> texels(static_cast<size_t>(size.x) * size.y * 2, 255);
    for (size_t i = 0; i < texels.size() / 2; ++i) texels[2 * i + 1] = coverage[i];
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                    texels.data());
}
#else
void DefinePage() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void UploadCoverage(glm::ivec2 at, glm::ivec2 size, const uint8_t* coverage) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage);
}
#endif
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (TextureId page : pages_) state_.resources.DestroyTexture(page);
}

void GlyphAtlas::AddPage() {
    const TextureId page = state_.resources.CreateTexture(
        {pageSize, pageSize, TextureFormat::R8, TextureFilter::Linear, TextureWrap::Clamp}, {});
    pages_.push_back(page);
    const std::vector<uint8_t> blank(static_cast<size_t>(pageSize) * pageSize, 0);
    const std::vector<uint8_t> solid(solidSide * solidSide, 255);
    glBindTexture(GL_TEXTURE_2D, state_.resources.TextureName(page));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    DefinePage();
    UploadCoverage({0, 0}, {pageSize, pageSize}, blank.data());
    UploadCoverage({0, 0}, {solidSide, solidSide}, solid.data());
    // The first row starts right of the solid block, at x = 5, and counts as at least 4 high, so
    // the next row cannot overlap the block.
    cursor_ = {solidSide + padding, 0};
    rowHeight_ = solidSide;
}

// Fills rows left to right: at x = 1000 in a row 20 high from y = 0, a glyph 30 wide wraps to (0,
// 21). The width must not exceed pageSize, as it is not checked again after wrapping.
bool GlyphAtlas::Place(int width, int height, glm::ivec2& at) {
    if (pages_.empty()) return false;
    if (cursor_.x + width > pageSize) {
        cursor_ = {0, cursor_.y + rowHeight_ + padding};
        rowHeight_ = 0;
    }
    if (cursor_.y + height > pageSize) return false;
    at = cursor_;
    cursor_.x += width + padding;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(Font& font, char32_t codepoint, int pixelSize) {
    const uint64_t key = GlyphKey(font, codepoint, pixelSize);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    const GlyphBitmap bitmap = font.Rasterise(codepoint, pixelSize);
    AtlasGlyph entry;
    entry.metrics = bitmap.metrics;
    const glm::ivec2 size = bitmap.metrics.size;
    glm::ivec2 at;
    const bool fits = size.x <= pageSize && size.y <= pageSize;
    if (!bitmap.coverage.empty() && fits &&
        (Place(size.x, size.y, at) || (AddPage(), Place(size.x, size.y, at)))) {
        glBindTexture(GL_TEXTURE_2D, PageTexture(pageCount() - 1));
        // Bitmap rows are tightly packed; the default alignment of 4 would misread widths that are
        // not multiples of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        UploadCoverage(at, size, bitmap.coverage.data());
        const float s = static_cast<float>(pageSize);
        // Bitmap row 0 (the glyph's top) went to texel row at.y: the quad's top samples there.
        entry.page = pageCount() - 1;
        entry.uv = {at.x / s, (at.y + size.y) / s, (at.x + size.x) / s, at.y / s};
    }
    // Glyphs without a bitmap are cached too, so a space is rasterised once. References into the
    // map survive later insertions.
    return glyphs_.emplace(key, entry).first->second;
}

GLuint GlyphAtlas::PageTexture(int page) const {
    if (page < 0 || page >= pageCount()) return 0;
    return state_.resources.TextureName(pages_[page]);
}

// Spans 1.5 to 2.5 texels on both axes, so linear filtering reads only texels 1 and 2, inside the
// block.
UvRect GlyphAtlas::SolidUv() const {
    const float centre = (solidSide * 0.5f) / pageSize;
    const float halfTexel = 0.5f / pageSize;
    return {centre - halfTexel, centre - halfTexel, centre + halfTexel, centre + halfTexel};
}

int GlyphAtlas::EnsureFirstPage() {
    if (pages_.empty()) AddPage();
    return pageCount();
}

}  // namespace engine::gfx
