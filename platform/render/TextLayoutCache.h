#pragma once
// Laid-out text kept per label between frames: a label is laid out again only when its text, box size,
// style or the pixel scale changed. Entries are checked against everything the layout depends on, so a
// label freed and another made at its address cannot read a stale layout. Entries unused for a while
// are dropped. Cost per shown label and frame: one comparison of its text.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/gfx/TextLayout.h"

namespace engine {

class TextLayoutCache {
public:
    explicit TextLayoutCache(gfx::Font& font) : font_(font) {}

    // `label` only identifies the entry. The reference lasts until the next call.
    const gfx::TextLayout& Get(const void* label, std::string_view text, glm::vec2 box,
                               const gfx::TextStyle& style, float pixelsPerUnit);
    // One canvas is drawn: entries not used in the last kKeepPasses canvas draws go.
    void EndPass();

    uint64_t layoutsMade() const { return layoutsMade_; }  // since construction

private:
    static constexpr uint64_t kKeepPasses = 600;
    struct Entry {
        std::string text;
        glm::vec2 box{0.0f};
        gfx::TextStyle style;
        float pixelsPerUnit = 0.0f;  // 0: not laid out yet
        gfx::TextLayout layout;
        uint64_t lastPass = 0;
    };

    gfx::Font& font_;
    std::unordered_map<const void*, Entry> entries_;
    uint64_t pass_ = 0;
    uint64_t layoutsMade_ = 0;
};

}  // namespace engine
