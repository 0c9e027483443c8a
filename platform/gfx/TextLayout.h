#pragma once
// Lays text out in a box: measuring, wrapping and alignment. Chinese wraps between any two
// characters (never putting closing punctuation at a line start), Latin wraps at spaces, and a word
// wider than the box breaks between letters. '\n' starts a new line. Text that does not fit its box ends
// with "…" at a character boundary: a line wider than the box, or the last line that fits its height.
// Box-local coordinates: origin at the box's top-left, y down, in canvas units.
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"

namespace engine::gfx {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 16.0f;  // em height in canvas units
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    glm::vec2 pen{0.0f};  // baseline origin of the glyph, box-local
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks left out
    glm::vec2 size{0.0f};             // width of the widest line, height of all lines
    glm::vec2 offset{0.0f};           // top-left of the text block inside the box
    int lineCount = 0;
    bool truncated = false;  // some text was left out for "…"
    int pixelSize = 0;       // glyph raster size: style size times pixelsPerUnit, rounded
    float unitsPerPixel = 1.0f;
};

// box.x <= 0 or style.wrap == false: lines break only at '\n'. box.x <= 0: no width limit; box.y <= 0: no
// height limit (a box always shows its first line).
// pixelsPerUnit: target pixels per canvas unit, so glyphs are rasterised at the size they appear.
TextLayout LayoutText(Font& font, std::string_view utf8, glm::vec2 box, const TextStyle& style,
                      float pixelsPerUnit = 1.0f);

// Line breaking alone, over per-character advances (zero for '\n'): [begin, end) of each line,
// trailing spaces excluded. Exposed for tests.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};
std::vector<LineSpan> BreakLines(std::u32string_view text, const std::vector<float>& advances,
                                 float maxWidth);

}  // namespace engine::gfx
