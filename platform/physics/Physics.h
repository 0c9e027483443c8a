#pragma once
// 3D collision queries against the box colliders of a scene (see BoxCollider.h), on the layers of a mask
// (LayerMask.h). Queries see trigger colliders too, and cost one broadphase walk plus an exact test per
// candidate. Main thread only.
#include <glm/vec3.hpp>

#include "platform/scene/LayerMask.h"

namespace engine {

class BoxCollider;
class Scene;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world units
    glm::vec3 normal{0.0f};  // of the surface hit, unit length
    float distance = 0.0f;   // from the ray's origin
    BoxCollider* collider = nullptr;  // valid until the end of the frame
    Transform* transform = nullptr;   // the collider's object
};

class Physics {
public:
    static constexpr LayerMask kAllLayers = ~LayerMask{0};
    // An infinite reach is cut to this many world units.
    static constexpr float kMaxRayDistance = 100000.0f;

    // The nearest collider on the mask's layers that the ray meets within maxDistance. `direction` need not
    // be unit length; a zero or non-finite ray, or a negative distance, meets nothing. A ray that starts
    // inside a box does not meet that box. `hit` may be null.
    static bool Raycast(const Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                        LayerMask layerMask, RaycastHit* hit);
    // Whether a sphere overlaps (or touches) any collider on the mask's layers.
    static bool CheckSphere(const Scene& scene, glm::vec3 center, float radius, LayerMask layerMask);

    // The same against the running application's scene (nothing when no application runs).
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask,
                        RaycastHit* hit);
    static bool CheckSphere(glm::vec3 center, float radius, LayerMask layerMask);
};

}  // namespace engine
