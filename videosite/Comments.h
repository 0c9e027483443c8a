#pragma once
// The preset viewer comments that the growth step draws from. The scene's Comments component fills the list
// at set-up from the text resource "Comments"; the list is static, so it outlives a scene reload.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class Comments : public engine::ComponentOf<Comments> {
public:
    // One text per line of the resource, in file order. Never cleared: a reload appends the lines again,
    // which keeps the draw uniform over the file's lines.
    static std::vector<std::string> commentsPresets;

    // Splits `text` at every "\n" and appends the pieces in order. Empty pieces stay ("a\n" gives "a" and
    // ""), a "\r" before a "\n" stays at the end of its piece. An empty text adds nothing (no presets).
    static void AppendPresets(std::string_view text);

    // Set-up: appends the lines of the text resource "Comments".
    void Awake() override;
};
