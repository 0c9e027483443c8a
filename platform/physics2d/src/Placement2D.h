#pragma once
// Where a Transform puts a body and a collider's shape, in Box2D's metres: the part of the sync between
// the scene and the 2D world that is plain geometry. Private to the 2D physics library.
#include <glm/vec2.hpp>

#include "platform/physics2d/Collider2D.h"

namespace engine {

class Transform;

// A body's place: position in metres, angle in radians about z.
struct Pose2D {
    glm::vec2 position{0.0f};
    float angle = 0.0f;
    bool operator==(const Pose2D&) const = default;
};

// A collider's shape in its body's frame, in metres and radians.
struct ShapeInBody {
    Collider2D::Outline::Kind kind = Collider2D::Outline::Kind::Box;
    glm::vec2 center{0.0f};
    glm::vec2 halfSize{0.0f};  // of a box
    float angle = 0.0f;        // of a box
    float radius = 0.0f;       // of a circle
    bool trigger = false;
    float friction = 0.0f;
    // Equal within what rounding makes of the same Transforms, so that a turning body keeps its shapes.
    bool Near(const ShapeInBody& other) const;
};

// Smaller shapes are grown to this, so that Box2D can give them a mass.
constexpr float kMinShapeExtent = 0.005f;

Pose2D PoseOf(const Transform& transform, float unitsPerMetre);
ShapeInBody ShapeOf(const Collider2D& collider, const Pose2D& body, float unitsPerMetre);
// Writes a pose into a Transform's world position (keeping z) and rotation (about z only).
void PlaceTransform(Transform& transform, const Pose2D& pose, float unitsPerMetre);

}  // namespace engine
