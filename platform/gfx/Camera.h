#pragma once
// Perspective camera and its matrices.
//
// World space: Y up, +X right, +Z forward (a left-handed frame, as the scene's transforms use).
// A camera object with identity rotation at the origin looks toward world +Z with +Y up and +X
// to its right.
//
// Camera space follows OpenGL: +X right, +Y up, the camera looks down camera-space -Z (right-handed).
// Going from the camera object's frame to camera space therefore negates Z:
//   cameraToWorld = T(position) * R(rotation) * S(1, 1, -1)
//   worldToCamera = inverse(cameraToWorld)
// Projection is OpenGL's: clip-space z runs from -1 (near plane) to +1 (far plane), depth buffer
// 0..1 after the viewport transform. These are the matrices a native library receives.
// glm matrices are column-major: m[column][row].
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::gfx {

struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // object rotation in world space (w, x, y, z)
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.05f;  // metres
    float farPlane = 200.0f;
    float aspect = 0.0f;  // width / height; 0 means "the aspect of the target it renders into"

    glm::mat4 CameraToWorld() const;
    glm::mat4 WorldToCamera() const;
    glm::mat4 Projection() const;  // needs aspect > 0
    glm::mat4 ViewProjection() const { return Projection() * WorldToCamera(); }
    glm::vec3 forward() const;  // unit world direction the camera looks along (its object +Z)
};

// Rotation from Euler angles in degrees, applied Z first, then X, then Y (roll, pitch, yaw), as the
// scene's transforms define them. Positive X pitches the view down, positive Y turns +Z toward +X.
glm::quat RotationFromEulerDegrees(glm::vec3 degrees);

}  // namespace engine::gfx

namespace engine::gfx {
// Rotation whose +Z points along `forward` with +Y as close to `up` as possible. When the two are
// parallel (a sun straight overhead) world +Z serves as up instead.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
}  // namespace engine::gfx
