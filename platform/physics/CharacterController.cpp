#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/src/PhysicsWorld.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;
// Surfaces whose normal points at least this much upward count as ground (about 60 degrees of slope).
constexpr float kGroundNormalY = 0.5f;

// A normal laid flat, unit length; zero for a floor or ceiling.
glm::vec3 Upright(glm::vec3 normal) {
    const glm::vec3 flat{normal.x, 0.0f, normal.z};
    const float length = glm::length(flat);
    return length < 1e-4f ? glm::vec3(0.0f) : flat / length;
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One Move's sweeps through the world, for a capsule given by its centre.
class Mover {
public:
    Mover(const PhysicsWorld& world, const CharacterController& controller)
        : world_(world),
          capsule_{controller.radius, controller.height},
          skin_(std::max(controller.skinWidth, 0.0f)) {}

    // Moves along `motion`, keeping the skin's gap to what it meets. With `slide` (horizontal motion) what
    // a surface stops is turned along it, as if every surface met were upright, up to kMaxSlides times:
    // heights are gained by stepping only, never by riding up a rounded contact.
    glm::vec3 Move(glm::vec3 center, glm::vec3 motion, bool slide) {
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = glm::length(motion);
            if (length < kMinMove) break;
            const glm::vec3 direction = motion / length;
            const auto hit = world_.Sweep(capsule_, center, center + direction * (length + skin_));
            if (!hit) return center + motion;
            const float travel = std::clamp(hit->fraction * (length + skin_) - skin_, 0.0f, length);
            center += direction * travel;
            if (direction.y < 0.0f && hit->normal.y >= kGroundNormalY) grounded = true;
            if (!slide) break;
            const glm::vec3 wall = Upright(hit->normal);
            if (wall == glm::vec3(0.0f)) break;
            motion -= direction * travel;
            motion -= wall * glm::dot(motion, wall);
        }
        return center;
    }

    // Lifts by up to `lift`, moves, and comes down by as much as it went up.
    glm::vec3 Step(glm::vec3 center, glm::vec3 motion, float lift) {
        const glm::vec3 raised = Move(center, {0.0f, lift, 0.0f}, false);
        const glm::vec3 moved = Move(raised, motion, true);
        return Move(moved, {0.0f, center.y - raised.y, 0.0f}, false);
    }

    glm::vec3 Depenetrate(glm::vec3 center) const { return world_.Depenetrate(capsule_, center); }

    bool grounded = false;

private:
    const PhysicsWorld& world_;
    PhysicsWorld::Capsule capsule_;
    float skin_;
};

}  // namespace

void CharacterController::Move(glm::vec3 motion) {
    if (!isActiveAndEnabled() || !Finite(motion)) return;
    const glm::vec3 start = transform().position();
    const PhysicsWorld* world = PhysicsWorld::Find(scene());
    if (!world) {
        transform().SetPosition(start + motion);
        grounded_ = false;
        return;
    }
    Mover mover(*world, *this);
    glm::vec3 at = mover.Depenetrate(start + center);
    const glm::vec3 across{motion.x, 0.0f, motion.z};
    if (glm::length(across) >= kMinMove)
        at = stepOffset > 0.0f ? mover.Step(at, across, stepOffset) : mover.Move(at, across, true);
    at = mover.Move(at, {0.0f, motion.y, 0.0f}, false);
    grounded_ = mover.grounded;
    transform().SetPosition(at - center);
}

}  // namespace engine
