/*
 * Turns a camera's position and rotation into view and projection matrices, and builds rotations
 * from Euler angles or a direction. The camera looks along its local +Z, while the projection
 * expects a right-handed view space looking down -Z, so both view matrices carry a Z flip.
 */
#include "platform/gfx/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gfx {

glm::mat4 Camera::CameraToWorld() const {
    const glm::mat4 objectToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The flip is rightmost and so acts first: view-space (0,0,-1) becomes local +Z, then is
    // rotated and moved.
    return glm::scale(objectToWorld, glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::WorldToCamera() const {
    // The inverse of a rigid transform with a Z flip, without a general 4x4 inverse.
    const glm::mat3 rotationToCamera =
        glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, -1) * glm::transpose(glm::mat3_cast(rotation));
    glm::mat4 result(rotationToCamera);
    // Inverting translate * rotate * flip gives flip * transposed rotation * (p - position), hence
    // this last column.
    result[3] = glm::vec4(-(rotationToCamera * position), 1.0f);
    return result;
}

glm::mat4 Camera::Projection() const {
    return glm::perspectiveRH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::forward() const { return glm::normalize(rotation * glm::vec3(0.0f, 0.0f, 1.0f)); }

glm::quat RotationFromEulerDegrees(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat aboutX = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat aboutY = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat aboutZ = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y.
    return aboutY * aboutX * aboutZ;
}

}  // namespace engine::gfx

namespace engine::gfx {
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 f = glm::normalize(forward);
    // With up parallel to forward the cross product is near zero and normalising it would give
    // NaN, as when looking straight down with up = +Y.
    if (glm::length(glm::cross(up, f)) < 1e-4f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, f));  // left-handed: up x forward = right
    const glm::vec3 trueUp = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, trueUp, f));
}
}  // namespace engine::gfx
