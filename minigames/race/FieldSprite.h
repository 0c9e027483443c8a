#pragma once
// Draws a play-field object where its Transform is: each frame its rectangle's anchored position is the
// Transform's local x and y times `pixelsPerUnit` (canvas units per field unit). The game moves the
// Transforms; physics and logic never read the rectangles.
#include "platform/scene/Component.h"

class FieldSprite : public engine::ComponentOf<FieldSprite> {
public:
    float pixelsPerUnit = 1.0f;

    void Update() override;
};
