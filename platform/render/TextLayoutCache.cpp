/*
 * Keeps one layout per label address and rebuilds it in place when an input differs, while a
 * periodic sweep drops entries that have gone unused.
 */
#include "platform/render/TextLayoutCache.h"

namespace engine {

const gfx::TextLayout& TextLayoutCache::Get(const void* label, std::string_view text, glm::vec2 box,
                                            const gfx::TextStyle& style, float pixelsPerUnit) {
    Entry& entry = entries_[label];
    entry.lastPass = pass_;
    if (entry.pixelsPerUnit > 0.0f && entry.text == text && entry.box == box && entry.style == style &&
        entry.pixelsPerUnit == pixelsPerUnit)
        return entry.layout;
    entry.text.assign(text);
    entry.box = box;
    entry.style = style;
    entry.pixelsPerUnit = pixelsPerUnit;
    entry.layout = gfx::LayoutText(font_, text, box, style, pixelsPerUnit);
    ++layoutsMade_;
    return entry.layout;
}

void TextLayoutCache::EndPass() {
    ++pass_;
    if (pass_ % kKeepPasses != 0) return;
    // Runs once per kKeepPasses passes: at pass 1200 an entry last used at 599 goes, one from 600
    // stays.
    std::erase_if(entries_, [&](const auto& item) { return pass_ - item.second.lastPass > kKeepPasses; });
}

}  // namespace engine
