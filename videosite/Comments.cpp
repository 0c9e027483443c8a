/*
 * Fills the shared preset list from a text resource, cutting it at line feeds without changing the
 * pieces.
 */
#include "videosite/Comments.h"

#include "platform/resources/Resources.h"

std::vector<std::string> Comments::commentsPresets;

void Comments::AppendPresets(std::string_view text) {
    if (text.empty()) return;
    for (;;) {
        const size_t lineFeed = text.find('\n');
        // On the last piece lineFeed is npos and substr takes the rest, so "a\nb" gives "a", then
        // "b".
        commentsPresets.emplace_back(text.substr(0, lineFeed));
        if (lineFeed == std::string_view::npos) return;
        text.remove_prefix(lineFeed + 1);
    }
}

void Comments::Awake() {
    if (auto text = engine::Resources::LoadText("Comments")) AppendPresets(*text);
}
