#pragma once
// A box collider (Collider2D.h): `size` in the object's local units, centred on `offset`, turned with it.
#include "platform/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    glm::vec2 size{1.0f};

    Outline outline() const override { return {Outline::Kind::Box, size, 0.0f}; }
};

}  // namespace engine
