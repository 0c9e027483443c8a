#pragma once
// A circle collider (Collider2D.h): `radius` in the object's local units, times the larger of its world
// scale's x and y, centred on `offset`.
#include "platform/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    Outline outline() const override { return {Outline::Kind::Circle, glm::vec2(0.0f), radius}; }
};

}  // namespace engine
