#pragma once
// A camera on a scene object: it looks along its object's forward axis (+Z, see Transform.h). The
// windowed renderer draws the scene from the main camera; headless runs keep the values only.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/gfx/RenderTypes.h"
#include "platform/scene/Component.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 500.0f;
    int depth = 0;  // the highest active camera is the main one
    bool isMainCandidate = true;
    // Keep the scene's depth as a texture for the image post-process step (windowed only).
    bool depthTexture = false;
    // The image post-process step, run after the camera has drawn; it must fill the context's target.
    // Empty: the image goes straight to the screen.
    gfx::PostProcess onRenderImage;

    // OpenGL conventions: camera space looks down -Z, clip z runs from -1 to 1.
    glm::mat4 CameraToWorldMatrix() const;
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // The active camera of `scene` with the highest depth, or nullptr. Cost: one look at each enabled
    // camera (they keep a list of themselves), not a scan of the scene.
    static Camera* main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
