#pragma once
// A character's upright capsule that moves with collisions: Move sweeps it through the scene's solid box
// colliders (triggers do not stop it) and slides it along what it meets. The capsule is `height` tall
// (both round ends included) and `radius` wide, centred on `center` above the object's position, in world
// units: the object's rotation and scale do not turn or size it. A disabled controller does not move.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace engine {

class CharacterController : public ComponentOf<CharacterController> {
public:
    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f};
    float stepOffset = 0.3f;  // ledges up to this high are climbed while walking
    float skinWidth = 0.02f;  // the gap kept between the capsule and what it touches

    // Moves the object by `motion` (world units) as far as the colliders allow, sliding along them.
    // Horizontal motion first lifts the capsule by stepOffset, moves, and sets it down again; vertical
    // motion stops at what it meets. A start overlapping a collider is first pushed out of it. Costs a few
    // convex sweeps per call.
    void Move(glm::vec3 motion);

    // Whether the last Move touched ground below the capsule.
    bool isGrounded() const { return grounded_; }

private:
    bool grounded_ = false;
};

}  // namespace engine
