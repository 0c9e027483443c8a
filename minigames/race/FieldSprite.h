#pragma once
// Draws a play-field object where its Transform is: each frame its rectangle's anchored position is the
// Transform's local x and y times `pixelsPerUnit` (canvas units per field unit), and, given a `size` in
// field units, its rectangle is that size times the Transform's scale (a hero that shrinks while it
// charges). The game moves the Transforms; physics and logic never read the rectangles.
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

class FieldSprite : public engine::ComponentOf<FieldSprite> {
public:
    float pixelsPerUnit = 1.0f;
    glm::vec2 size{0.0f};  // zero: the rectangle keeps its own size

    void Update() override;
};
