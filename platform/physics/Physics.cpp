/*
 * Screens collision queries before they reach a scene's PhysicsWorld: a scene without a world, or
 * arguments that describe no ray or sphere, give false. The overloads without a scene look up the
 * running one and forward to those that take it.
 */
#include "platform/physics/Physics.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/app/Application.h"
#include "platform/physics/src/PhysicsWorld.h"

namespace engine {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

const Scene* RunningScene() {
    if (!Application::exists() || Application::current().sceneIndex() < 0) return nullptr;
    return &Application::current().scene();
}

}  // namespace

bool Physics::Raycast(const Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                      LayerMask layerMask, RaycastHit* hit) {
    const PhysicsWorld* world = PhysicsWorld::Find(scene);
    const float length = glm::length(direction);
    // NaN needs its own test, since `maxDistance < 0.0f` is false for it. Infinity passes here and
    // is cut below.
    if (!world || !Finite(origin) || !Finite(direction) || length == 0.0f || std::isnan(maxDistance) ||
        maxDistance < 0.0f)
        return false;
    // Direction (0, 0, 2) with maxDistance 10 ends at origin + (0, 0, 10): dividing by the length
    // makes the reach independent of it.
    const glm::vec3 to = origin + direction / length * std::min(maxDistance, kMaxRayDistance);
    return world->Raycast(origin, to, layerMask, hit);
}

bool Physics::CheckSphere(const Scene& scene, glm::vec3 center, float radius, LayerMask layerMask) {
    const PhysicsWorld* world = PhysicsWorld::Find(scene);
    if (!world || !Finite(center) || !std::isfinite(radius) || radius < 0.0f) return false;
    return world->CheckSphere(center, radius, layerMask);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask,
                      RaycastHit* hit) {
    const Scene* scene = RunningScene();
    return scene && Raycast(*scene, origin, direction, maxDistance, layerMask, hit);
}

bool Physics::CheckSphere(glm::vec3 center, float radius, LayerMask layerMask) {
    const Scene* scene = RunningScene();
    return scene && CheckSphere(*scene, center, radius, layerMask);
}

}  // namespace engine
