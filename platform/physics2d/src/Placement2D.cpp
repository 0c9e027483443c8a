/*
 * Turns world matrices into poses and shapes in metres and radians, and poses back into
 * Transforms. PoseOf gives a body's place, ShapeOf measures a collider against that place, and
 * Near tells whether an earlier measurement still holds. ShapeOf therefore needs a pose read from
 * the same state of the scene: against a stale one the shape comes out shifted or turned.
 */
#include "platform/physics2d/src/Placement2D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/scene/Transform.h"

namespace engine {
namespace {

constexpr float kShapeTolerance = 1e-5f;  // metres and radians

glm::vec2 Rotate(glm::vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// A world point or direction (already in metres) in the body's frame.
glm::vec2 IntoBody(glm::vec2 world, const Pose2D& body) { return Rotate(world - body.position, -body.angle); }

bool Close(glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) <= kShapeTolerance && std::abs(a.y - b.y) <= kShapeTolerance;
}
bool Close(float a, float b) { return std::abs(a - b) <= kShapeTolerance; }

}  // namespace

bool ShapeInBody::Near(const ShapeInBody& other) const {
    // These three are copied from the collider, not computed, so they compare exactly; the rest
    // allows for rounding.
    return kind == other.kind && trigger == other.trigger && friction == other.friction &&
           Close(center, other.center) && Close(halfSize, other.halfSize) && Close(angle, other.angle) &&
           Close(radius, other.radius);
}

Pose2D PoseOf(const Transform& transform, float unitsPerMetre) {
    const glm::mat4 m = transform.LocalToWorldMatrix();
    // Taken from where the local x axis points, so the angle lies between -π and π: a body turned
    // to 190° reads back as -170°.
    return {glm::vec2(m[3]) / unitsPerMetre, std::atan2(m[0][1], m[0][0])};
}

ShapeInBody ShapeOf(const Collider2D& collider, const Pose2D& body, float unitsPerMetre) {
    const glm::mat4 m = collider.transform().LocalToWorldMatrix();
    const Collider2D::Outline outline = collider.outline();
    ShapeInBody shape;
    shape.kind = outline.kind;
    shape.trigger = collider.isTrigger;
    shape.friction = std::max(collider.friction, 0.0f);
    const glm::vec2 center = glm::vec2(m * glm::vec4(collider.offset, 0.0f, 1.0f)) / unitsPerMetre;
    shape.center = IntoBody(center, body);
    const glm::vec2 xAxis = glm::vec2(m[0]) / unitsPerMetre;  // one local unit along x, in metres
    const glm::vec2 yAxis = glm::vec2(m[1]) / unitsPerMetre;
    if (outline.kind == Collider2D::Outline::Kind::Circle) {
        const float scale = std::max(glm::length(xAxis), glm::length(yAxis));
        // With a world scale of (2, 3), a radius of 0.5 and one unit per metre, this is 0.5 * 3 =
        // 1.5 m.
        shape.radius = std::max(std::abs(outline.radius) * scale, kMinShapeExtent);
        return shape;
    }
    const glm::vec2 half = glm::abs(outline.size) * 0.5f;
    shape.halfSize = glm::max(glm::vec2(glm::length(xAxis) * half.x, glm::length(yAxis) * half.y),
                              glm::vec2(kMinShapeExtent));
    // Brings the difference back within half a turn: a collider at 170° on a body at -170° gives
    // -20°, not 340°.
    shape.angle = std::remainder(std::atan2(xAxis.y, xAxis.x) - body.angle, 2.0f * glm::pi<float>());
    return shape;
}

void PlaceTransform(Transform& transform, const Pose2D& pose, float unitsPerMetre) {
    const float z = transform.position().z;
    transform.SetPosition(glm::vec3(pose.position * unitsPerMetre, z));
    transform.SetRotation(glm::angleAxis(pose.angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace engine
