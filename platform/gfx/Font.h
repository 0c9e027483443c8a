#pragma once
// A FreeType font face: glyph lookup, metrics and coverage bitmaps at any pixel size.
// No GL here; the UI batch uploads the bitmaps into its atlas when a glyph is first drawn.
// A face may have a fallback face (emoji and symbols), opened the first time a code point the face lacks
// is measured. Format marks (zero-width spaces and joiners, variation selectors, tags) measure zero and
// draw nothing; a code point neither face has is drawn as the face's U+FFFD.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gfx {

struct LineMetrics {
    float ascender = 0.0f;    // pixels above the baseline
    float descender = 0.0f;   // pixels below the baseline (positive)
    float lineHeight = 0.0f;  // baseline-to-baseline distance in pixels
};

struct GlyphMetrics {
    float advance = 0.0f;   // pen movement in pixels
    glm::ivec2 size{0};     // bitmap size in pixels
    glm::ivec2 bearing{0};  // x: bitmap left of the pen; y: bitmap top above the baseline
};

struct GlyphBitmap {
    GlyphMetrics metrics;
    std::vector<uint8_t> coverage;  // size.x * size.y bytes, rows top first
};

class Font {
public:
    // Null, with a log line, when the file is missing or not a font.
    static std::unique_ptr<Font> Open(const std::string& path);
    // The CJK UI font: <packagedDataDir>/fonts/wqy-microhei.ttc, else Debian's fonts-wqy-microhei.
    // Never null: without any font file it logs the paths it tried and returns an empty font that
    // measures zero and draws nothing.
    static std::unique_ptr<Font> OpenDefault(const std::string& packagedDataDir);
    static std::string SystemFontPath();
    static std::string SystemFallbackPath();  // Debian's fonts-symbola
    static bool IsFormatMark(char32_t codepoint);

    // Where the fallback face is, opened on first need; a missing file logs once and leaves U+FFFD.
    void SetFallbackPath(std::string path) { fallbackPath_ = std::move(path); }
    bool fallbackLoaded() const { return fallback_ != nullptr; }

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool isLoaded() const { return face_ != nullptr; }
    bool HasGlyph(char32_t codepoint) const;  // this face alone, without its fallback
    LineMetrics GetLineMetrics(int pixelSize);
    const GlyphMetrics& GetGlyphMetrics(char32_t codepoint, int pixelSize);  // cached per size
    GlyphBitmap Rasterise(char32_t codepoint, int pixelSize);
    // Distinguishes fonts in caches that outlive one font object.
    uint64_t serial() const { return serial_; }

private:
    struct Library;
    static std::shared_ptr<Library> SharedLibrary();  // one FreeType instance, alive while any font is
    Font(std::shared_ptr<Library> library, void* face);
    bool SelectSize(int pixelSize);
    bool LoadGlyph(char32_t codepoint, int pixelSize, bool render);
    // The face that draws `codepoint`, and what it draws it as: this face, the fallback, or U+FFFD.
    Font* Resolve(char32_t& codepoint);
    Font* Fallback();

    std::shared_ptr<Library> library_;
    void* face_ = nullptr;  // FT_Face, kept opaque so FreeType stays out of this header
    int currentSize_ = 0;
    uint64_t serial_ = 0;
    std::unordered_map<uint64_t, GlyphMetrics> metrics_;
    std::string fallbackPath_;
    std::unique_ptr<Font> fallback_;
    bool fallbackTried_ = false;
};

}  // namespace engine::gfx
