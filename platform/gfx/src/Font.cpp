/*
 * Opens font faces through FreeType and turns code points into metrics and 8-bit coverage bitmaps.
 * Lookups go through Resolve, which picks this face, a lazily opened fallback face or a
 * replacement character; the chosen face then loads the glyph at the selected pixel size. Each
 * face holds one current size and one glyph slot, so results are copied out before the next load.
 * Metrics are cached per font, while bitmaps are rasterised afresh on each call.
 */
#include "platform/gfx/Font.h"

#include <ft2build.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include FT_FREETYPE_H

#include "platform/base/Log.h"

namespace engine::gfx {

struct Font::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

namespace {
constexpr int maxPixelSize = 512;  // larger requests are clamped: a bitmap of that size is already 256 KiB

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

// Serials start at 1 and are not reused within a run, so two fonts can be told apart even if one
// is allocated at a freed font's address.
uint64_t NextSerial() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// FreeType's 26.6 fixed point counts 64ths of a pixel: 832 becomes 13.0.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }
}  // namespace

std::shared_ptr<Font::Library> Font::SharedLibrary() {
    // Held weakly, so FreeType shuts down with the last font using it and starts again for the
    // next one opened.
    static std::weak_ptr<Font::Library> existing;
    if (auto library = existing.lock()) return library;
    auto library = std::make_shared<Font::Library>();
    if (FT_Init_FreeType(&library->handle) != 0) {
        LogError("FreeType failed to start; text will not be drawn");
        return nullptr;
    }
    existing = library;
    return library;
}

Font::Font(std::shared_ptr<Library> library, void* face)
    : library_(std::move(library)), face_(face), serial_(NextSerial()) {}

Font::~Font() {
    // The face must go before its library; this body runs before library_ is released, which keeps
    // that order.
    if (face_) FT_Done_Face(AsFace(face_));
}

std::unique_ptr<Font> Font::Open(const std::string& path) {
    auto library = SharedLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library->handle, path.c_str(), 0, &face) != 0) {
        LogError("cannot open font " + path);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(library), face));
}

std::string Font::SystemFontPath() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

std::string Font::SystemFallbackPath() {
    return "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
}

bool Font::IsFormatMark(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

Font* Font::Fallback() {
    if (!fallbackTried_ && !fallbackPath_.empty()) {
        // Set before opening, so a missing fallback is tried and logged once rather than at every
        // unknown character.
        fallbackTried_ = true;
        fallback_ = Open(fallbackPath_);  // logs when missing
    }
    return fallback_.get();
}

// May rewrite the caller's codepoint to U+FFFD, so the returned font must be used with the updated
// value.
Font* Font::Resolve(char32_t& codepoint) {
    if (HasGlyph(codepoint)) return this;
    if (Font* fallback = Fallback(); fallback && fallback->HasGlyph(codepoint)) return fallback;
    codepoint = 0xFFFD;
    return this;
}

std::unique_ptr<Font> Font::OpenDefault(const std::string& packagedDataDir) {
    const std::string packaged = packagedDataDir + "/fonts/wqy-microhei.ttc";
    for (const std::string& path : {packaged, SystemFontPath()}) {
        std::error_code error;
        // Skipping absent files here keeps Open from logging an error for a candidate that is
        // merely not installed.
        if (!std::filesystem::exists(path, error)) continue;
        if (auto font = Open(path)) {
            font->SetFallbackPath(SystemFallbackPath());
            return font;
        }
    }
    LogError("no CJK font found (tried " + packaged + " and " + SystemFontPath() +
             "); text will not be drawn");
    // A font without a face instead of null: its size selection fails, so metrics come back zero
    // and bitmaps empty.
    return std::unique_ptr<Font>(new Font(nullptr, nullptr));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return face_ && FT_Get_Char_Index(AsFace(face_), codepoint) != 0;
}

bool Font::SelectSize(int pixelSize) {
    if (!face_ || pixelSize <= 0) return false;
    if (pixelSize != currentSize_) {
        if (FT_Set_Pixel_Sizes(AsFace(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        // Recorded only after FreeType accepts the size, so a refused size is not mistaken for the
        // current one.
        currentSize_ = pixelSize;
    }
    return true;
}

LineMetrics Font::GetLineMetrics(int pixelSize) {
    pixelSize = std::min(pixelSize, maxPixelSize);
    if (!SelectSize(pixelSize)) return {};
    const FT_Size_Metrics& m = AsFace(face_)->size->metrics;
    // FreeType's descender is negative below the baseline; negating it gives a positive depth.
    return {FromFixed(m.ascender), -FromFixed(m.descender), FromFixed(m.height)};
}

bool Font::LoadGlyph(char32_t codepoint, int pixelSize, bool render) {
    if (!SelectSize(pixelSize)) return false;
    const FT_UInt index = FT_Get_Char_Index(AsFace(face_), codepoint);
    const FT_Int32 flags = FT_LOAD_DEFAULT | (render ? FT_LOAD_RENDER : 0);
    return FT_Load_Glyph(AsFace(face_), index, flags) == 0;
}

const GlyphMetrics& Font::GetGlyphMetrics(char32_t codepoint, int pixelSize) {
    pixelSize = std::min(pixelSize, maxPixelSize);
    // Size in the high 32 bits, code point in the low: 'A' at 16 pixels is 0x1000000041.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto found = metrics_.find(key);
    if (found != metrics_.end()) return found->second;
    GlyphMetrics metrics;
    char32_t drawn = codepoint;
    Font* face = IsFormatMark(codepoint) ? nullptr : Resolve(drawn);
    if (face && face != this) {
        metrics = face->GetGlyphMetrics(drawn, pixelSize);
    } else if (face && LoadGlyph(drawn, pixelSize, true)) {
        const FT_GlyphSlot slot = AsFace(face_)->glyph;
        metrics = {FromFixed(slot->advance.x),
                   {static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)},
                   {slot->bitmap_left, slot->bitmap_top}};
    }
    // Format marks and failed loads are cached too, as zero metrics, so they are not retried.
    return metrics_.emplace(key, metrics).first->second;
}

GlyphBitmap Font::Rasterise(char32_t codepoint, int pixelSize) {
    pixelSize = std::min(pixelSize, maxPixelSize);
    GlyphBitmap out;
    out.metrics = GetGlyphMetrics(codepoint, pixelSize);
    if (IsFormatMark(codepoint)) return out;
    Font* face = Resolve(codepoint);
    // The fallback has this glyph, so its own Resolve returns itself and the recursion stops
    // there.
    if (face != this) return face->Rasterise(codepoint, pixelSize);
    if (!LoadGlyph(codepoint, pixelSize, true)) return out;
    const FT_Bitmap& bitmap = AsFace(face_)->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows in FreeType's buffer are pitch bytes apart, which can exceed the width; the copy
        // packs them without padding.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + bitmap.width,
                  out.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.width);
    }
    return out;
}

}  // namespace engine::gfx
