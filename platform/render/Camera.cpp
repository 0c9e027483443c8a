/*
 * Turns a camera's transform and lens fields into view and projection matrices, and picks a
 * scene's main camera from a list that cameras join and leave as they are enabled and disabled.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"

namespace engine {

glm::mat4 Camera::CameraToWorldMatrix() const {
    // The world is left-handed with +Z forward; OpenGL's camera space looks down -Z: flip Z.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The scale applies first: with no rotation, camera point (0, 0, -5) lands 5 ahead at world
    // +Z.
    return glm::scale(m, glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main(const Scene& scene) {
    Camera* best = nullptr;
    // The list spans scenes, hence the scene test; on equal depth the camera enabled earlier wins.
    for (Camera* c : EnabledCameras())
        if (&c->scene() == &scene && c->isMainCandidate && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace engine
