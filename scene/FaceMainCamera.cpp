/*
 * Yaw comes from the horizontal offset to the camera alone; without a main camera the rotation
 * stays.
 */
#include "scene/FaceMainCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

void FaceMainCamera::Update() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    const glm::vec3 toCamera = camera->transform().position() - transform().position();
    if (toCamera.x == 0.0f && toCamera.z == 0.0f) return;  // straight above or below: keep the heading
    // Measured from +Z: a camera towards +X gives 90 degrees, one towards +Z 0.
    const float yaw = std::atan2(toCamera.x, toCamera.z);
    transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}
