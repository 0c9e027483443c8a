/*
 * Turns UTF-8 text into glyphs with pen positions inside a box. LayoutText measures each decoded
 * character once, and those advances stay index for index with the text, so a line is just a begin
 * and end into both. BreakLines splits at newlines and leaves the wrapping of each paragraph to
 * BreakParagraph. Lines beyond the box are then dropped or cut, and only after that are they
 * aligned, because a cut changes a line's width.
 */
#include "platform/gfx/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Utf8.h"

namespace engine::gfx {
namespace {
constexpr size_t none = static_cast<size_t>(-1);

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool ForbiddenAtLineStart(char32_t c) {
    static constexpr std::u32string_view closing = U"，。！？；：、）》」』】〉〕”’…—·%,.!?;:)]}";
    return closing.find(c) != std::u32string_view::npos;
}

bool ForbiddenAtLineEnd(char32_t c) {
    static constexpr std::u32string_view opening = U"（《「『【〈〔“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Reads text[i - 1], so i must be at least 1. The two prohibitions come first and win over the CJK
// rule: a full-width comma never opens a line, though ideographs otherwise allow a break on either
// side. Other text breaks only after a space.
bool CanBreakBefore(std::u32string_view text, size_t i) {
    const char32_t previous = text[i - 1], current = text[i];
    if (ForbiddenAtLineStart(current) || ForbiddenAtLineEnd(previous)) return false;
    return IsSpace(previous) || IsCjk(current) || IsCjk(previous);
}

// Trailing spaces are trimmed before measuring, so they don't shift centred or right-aligned
// lines.
LineSpan MakeSpan(std::u32string_view text, const std::vector<float>& advances, size_t begin, size_t end) {
    while (end > begin && IsSpace(text[end - 1])) --end;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += advances[i];
    return {begin, end, width};
}

size_t SkipSpaces(std::u32string_view text, size_t i, size_t end) {
    while (i < end && IsSpace(text[i])) ++i;
    return i;
}

// Greedy wrap. With advances of 10 and maxWidth 50, "abc def" overflows at "e" (50 + 10), breaks
// at the chance noted before "d", and gives "abc" and "def", each 30 wide.
void BreakParagraph(std::u32string_view text, const std::vector<float>& advances, float maxWidth,
                    size_t begin, size_t end, std::vector<LineSpan>& lines) {
    size_t lineStart = begin, lastBreak = none;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        if (i > lineStart && CanBreakBefore(text, i)) lastBreak = i;
        // Spaces may hang past the edge since MakeSpan trims them. Requiring i > lineStart puts at
        // least one character on each line, however narrow the box.
        const bool overflows =
            maxWidth > 0.0f && width + advances[i] > maxWidth && i > lineStart && !IsSpace(text[i]);
        if (overflows) {
            // A word with no break chance is split right before the character that overflows.
            const size_t breakAt = lastBreak != none ? lastBreak : i;
            lines.push_back(MakeSpan(text, advances, lineStart, breakAt));
            lineStart = SkipSpaces(text, breakAt, i);
            // Characters between the break and i move to the new line, so their width is counted
            // again.
            width = MakeSpan(text, advances, lineStart, i).width;
            lastBreak = none;
        }
        width += advances[i];
    }
    // Runs for an empty paragraph too, which keeps blank lines.
    lines.push_back(MakeSpan(text, advances, lineStart, end));
}

constexpr char32_t kEllipsis = U'…';

// How many lines of the block fit `boxHeight`: at least one, all when there is no height.
size_t LinesThatFit(float boxHeight, float firstLine, float lineHeight, size_t lineCount) {
    constexpr float slack = 0.5f;  // canvas units: rounding of the font's metrics
    if (boxHeight <= 0.0f || lineHeight <= 0.0f) return lineCount;
    // The first line has its own height, the others add lineHeight: a box of 60 with firstLine 20
    // and lineHeight 24 gives floor(40.5 / 24) = 1 more, so two lines. The clamp needs lineCount
    // to be at least 1, which BreakLines ensures.
    const float more = std::floor((boxHeight + slack - firstLine) / lineHeight);
    return std::clamp(static_cast<size_t>(std::max(more, 0.0f)) + 1, size_t{1}, lineCount);
}

// Cuts `line` at a character boundary so that it and an ellipsis fit `maxWidth` (only the ellipsis when
// nothing else does).
void CutForEllipsis(std::u32string_view text, const std::vector<float>& advances, float maxWidth,
                    float ellipsis, LineSpan& line) {
    // Spaces at the cut go as well, so the ellipsis follows a visible character. Five advances of
    // 10 with an ellipsis of 10 and maxWidth 45 keep three characters, 40 wide in all.
    while (line.end > line.begin && (line.width + ellipsis > maxWidth || IsSpace(text[line.end - 1]))) {
        --line.end;
        line.width -= advances[line.end];
    }
    line.width = std::max(line.width, 0.0f) + ellipsis;
}

float AlignedX(HAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case HAlign::Left:
            return 0.0f;
        case HAlign::Centre:
            return (boxWidth - lineWidth) * 0.5f;
        case HAlign::Right:
            return boxWidth - lineWidth;
    }
    return 0.0f;
}

float AlignedY(VAlign align, float boxHeight, float blockHeight) {
    switch (align) {
        case VAlign::Top:
            return 0.0f;
        case VAlign::Middle:
            return (boxHeight - blockHeight) * 0.5f;
        case VAlign::Bottom:
            return boxHeight - blockHeight;
    }
    return 0.0f;
}
}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view text, const std::vector<float>& advances,
                                 float maxWidth) {
    std::vector<LineSpan> lines;
    size_t paragraphStart = 0;
    // Runs one step past the last character so the end of the text closes the final paragraph;
    // empty text therefore yields one empty line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        BreakParagraph(text, advances, maxWidth, paragraphStart, i, lines);
        paragraphStart = i + 1;
    }
    return lines;
}

TextLayout LayoutText(Font& font, std::string_view utf8, glm::vec2 box, const TextStyle& style,
                      float pixelsPerUnit) {
    TextLayout layout;
    if (!font.isLoaded() || style.size <= 0.0f || pixelsPerUnit <= 0.0f) return layout;
    // Glyphs come in whole pixel sizes: size 10.2 at 1.5 pixels per unit is 15.3, so 15 pixels.
    // Metrics are taken at that size and scaled back, which keeps the layout in step with the
    // glyphs.
    layout.pixelSize = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerUnit)));
    layout.unitsPerPixel = 1.0f / pixelsPerUnit;
    const std::u32string text = utf8::Decode(utf8);
    std::vector<float> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        advances[i] = text[i] == U'\n'
                          ? 0.0f
                          : font.GetGlyphMetrics(text[i], layout.pixelSize).advance * layout.unitsPerPixel;

    std::vector<LineSpan> lines = BreakLines(text, advances, style.wrap ? box.x : 0.0f);
    const LineMetrics metrics = font.GetLineMetrics(layout.pixelSize);
    const float ascender = metrics.ascender * layout.unitsPerPixel;
    const float lineHeight = metrics.lineHeight * layout.unitsPerPixel * style.lineSpacing;
    const float firstLine = (metrics.ascender + metrics.descender) * layout.unitsPerPixel;

    // Lines past the box's height go, and the last one kept ends with "…"; so does any line too wide.
    std::vector<bool> ellipsised(lines.size(), false);
    const size_t kept = LinesThatFit(box.y, firstLine, lineHeight, lines.size());
    if (kept < lines.size()) {
        lines.resize(kept);
        ellipsised.assign(kept, false);
        ellipsised.back() = true;
    }
    const float ellipsis = font.GetGlyphMetrics(kEllipsis, layout.pixelSize).advance * layout.unitsPerPixel;
    for (size_t l = 0; l < lines.size(); ++l) {
        // The small tolerance absorbs rounding in the summed advances. A line can be too wide when
        // wrapping is off or a single character exceeds the box.
        if (box.x > 0.0f && lines[l].width > box.x + 0.01f) ellipsised[l] = true;
        if (!ellipsised[l]) continue;
        // Without a box width the limit is the line plus its ellipsis, so nothing is cut and the
        // ellipsis is just added.
        CutForEllipsis(text, advances, box.x > 0.0f ? box.x : lines[l].width + ellipsis, ellipsis, lines[l]);
        layout.truncated = true;
    }

    layout.lineCount = static_cast<int>(lines.size());
    for (const LineSpan& line : lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = firstLine + (layout.lineCount - 1) * lineHeight;

    // With no box width, lines align against the widest one. Height has no such fallback: a box.y
    // of 0 with Middle centres the block on y = 0.
    const float boxWidth = box.x > 0.0f ? box.x : layout.size.x;
    layout.offset = {AlignedX(style.hAlign, boxWidth, layout.size.x),
                     AlignedY(style.vAlign, box.y, layout.size.y)};
    for (size_t l = 0; l < lines.size(); ++l) {
        glm::vec2 pen{AlignedX(style.hAlign, boxWidth, lines[l].width),
                      layout.offset.y + ascender + l * lineHeight};
        for (size_t i = lines[l].begin; i < lines[l].end; ++i) {
            // Spaces produce no glyph but still move the pen.
            if (!IsSpace(text[i])) layout.glyphs.push_back({text[i], pen});
            pen.x += advances[i];
        }
        if (ellipsised[l]) layout.glyphs.push_back({kEllipsis, pen});
    }
    return layout;
}

}  // namespace engine::gfx
