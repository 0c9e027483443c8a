#pragma once
// The collision world of one scene: a Bullet collision world holding the scene's box colliders as static
// objects. It is made when the scene's first collider joins and freed when its last one leaves; a scene
// takes its colliders out as it is torn down, so no world outlives its scene. Private to the physics
// library (and its tests): no Bullet type leaves it.
#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "platform/physics/Physics.h"

namespace engine {

class PhysicsWorld {
public:
    // An upright capsule: `height` includes both round ends.
    struct Capsule {
        float radius;
        float height;
    };
    struct SweepHit {
        float fraction;    // of the way from start to end, 0..1
        glm::vec3 normal;  // of the surface met, pointing back at the capsule
    };

    // Registration of colliders, by the colliders themselves.
    static int Add(BoxCollider& collider);
    static void Update(BoxCollider& collider, int id);
    static void Remove(const BoxCollider& collider, int id);
    // The world of a scene, or nullptr while the scene has no collider in it.
    static PhysicsWorld* Find(const Scene& scene);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    bool Raycast(glm::vec3 from, glm::vec3 to, LayerMask layerMask, RaycastHit* hit) const;
    bool CheckSphere(glm::vec3 center, float radius, LayerMask layerMask) const;

    // The first solid collider that a capsule moving from `from` to `to` (its centre) runs into. Surfaces
    // that the motion leaves or runs parallel to are passed, so a capsule resting on one can move off it.
    std::optional<SweepHit> Sweep(const Capsule& capsule, glm::vec3 from, glm::vec3 to) const;
    // The centre moved so that the capsule no longer overlaps solid colliders (a few push-outs at most).
    glm::vec3 Depenetrate(const Capsule& capsule, glm::vec3 center) const;

    // Calls OnTriggerEnter on the components of both objects of every pair of a trigger and another
    // collider that touch now and did not at the last call. Handlers may deactivate and destroy. Costs one
    // contact test per trigger.
    void DeliverTriggerEnters();

    size_t bodyCount() const { return bodies_.size(); }

private:
    struct Body {
        std::unique_ptr<btBoxShape> shape;
        std::unique_ptr<btCollisionObject> object;
    };
    using Worlds = std::map<const Scene*, std::unique_ptr<PhysicsWorld>>;
    static Worlds& worlds();

    void Place(Body& body, BoxCollider& collider);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    mutable btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    std::map<int, Body> bodies_;
    std::set<std::pair<int, int>> touchingTriggers_;  // (trigger id, other id) at the last delivery
    int nextId_ = 0;
};

}  // namespace engine
