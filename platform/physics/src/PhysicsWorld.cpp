/*
 * Keeps one Bullet collision world per scene, created when its first collider is added and dropped
 * with its last, and runs rays, sphere checks, capsule sweeps and push-outs against it. Each
 * collider has a body under an id; the Bullet object carries the collider's pointer for the query
 * filters and the id for the trigger pairs. Place copies a collider's transform, size and trigger
 * flag into its body, so later changes to these count only after an Update. A late step per scene
 * compares the trigger pairs touching now with those of the step before and tells both objects
 * about the new ones.
 */
#include "platform/physics/src/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Bullet rounds a box's edges by its margin, inside the box: keep it small against the box's size.
constexpr btScalar kBoxMargin = 0.01;
// A box with zero size on an axis still gets this half thickness, which also keeps its margin
// above zero.
constexpr btScalar kMinHalfExtent = 0.0005;
constexpr int kPushOuts = 4;

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btTransform UprightAt(glm::vec3 center) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt(center));
    return t;
}

btCapsuleShape MakeCapsule(const PhysicsWorld::Capsule& capsule) {
    const btScalar radius = std::max(capsule.radius, 0.001f);
    return btCapsuleShape(radius, std::max<btScalar>(capsule.height - 2 * radius, 0));
}

// Only for objects made by Add, which sets the user pointer; the probes built by the queries have
// none.
const BoxCollider* ColliderOf(const btCollisionObject* object) {
    return static_cast<const BoxCollider*>(object->getUserPointer());
}

// The layer is read from the game object during the query, so a changed layer counts without an
// Update.
bool OnLayers(const btBroadphaseProxy* proxy, LayerMask mask) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (LayerBit(ColliderOf(object)->gameObject().layer) & mask) != 0;
}

bool IsTrigger(const btBroadphaseProxy* proxy) {
    return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
}

struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
    MaskedRay(const btVector3& from, const btVector3& to, LayerMask mask)
        : ClosestRayResultCallback(from, to), mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return OnLayers(proxy, mask); }
    LayerMask mask;
};

struct MaskedOverlap : btCollisionWorld::ContactResultCallback {
    explicit MaskedOverlap(LayerMask mask) : mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return OnLayers(proxy, mask); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A reported point can still have a gap, which is a positive distance; exactly 0 counts as
        // touching.
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
    LayerMask mask;
    bool touching = false;
};

// Convex sweeps against solid colliders that the motion goes into.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    // Needs `from` and `to` to differ, or there is no direction to normalize; Sweep returns early
    // when they are equal.
    SolidSweep(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return !IsTrigger(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The direction is in world space, so a normal given in the hit object's space is rotated
        // before the two are compared.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Surfaces that the motion leaves or runs along are passed over, so a capsule resting
        // against a wall can move away from it or beside it. Returning the closest fraction so far
        // lets the sweep go on unchanged.
        if (normal.dot(direction) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    btVector3 direction;
};

// The deepest overlap of the query object with a solid collider, as the push that ends it.
struct DeepestOverlap : btCollisionWorld::ContactResultCallback {
    explicit DeepestOverlap(const btCollisionObject& query) : query(&query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return !IsTrigger(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar depth = -point.getDistance();
        // `deepest` starts at 0, so points that merely touch or have a gap never give a push.
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from the second object towards the first.
        const btScalar sign = first->getCollisionObject() == query ? 1 : -1;
        push = point.m_normalWorldOnB * (sign * depth);
        return 0;
    }
    const btCollisionObject* query;
    btScalar deepest = 0;
    btVector3 push{0, 0, 0};
};

// The colliders that touch the query object, by body id.
struct Touching : btCollisionWorld::ContactResultCallback {
    explicit Touching(const btCollisionObject& query) : query(&query) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* a = first->getCollisionObject();
        // The query can be on either side of the pair, so the opposite side is taken. Its user
        // index is the body id set in Add.
        ids.insert((a == query ? second->getCollisionObject() : a)->getUserIndex());
        return 0;
    }
    const btCollisionObject* query;
    std::set<int> ids;
};

// The late step of each scene that has had a collider: the scene's world, while it has one, delivers.
struct TriggerStep {
    // Held in the scene's state rather than in the world, so that a world dropped and created
    // again does not add a second step.
    bool added = false;
};

// To the enabled components of an object still active: an earlier handler may have deactivated it.
void DeliverEnter(Component& to, BoxCollider& other) {
    GameObject& object = to.gameObject();
    if (!object.activeInHierarchy()) return;
    // The list is copied as Refs before the first call, because a handler may add or destroy
    // components while the loop runs. Each Ref is tested again just before its own call.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->enabled()) handler->OnTriggerEnter(other);
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // Bullet's world holds plain pointers to these objects, so they are taken out while the bodies
    // still own them.
    for (auto& [id, body] : bodies_) world_.removeCollisionObject(body.object.get());
}

PhysicsWorld::Worlds& PhysicsWorld::worlds() {
    static Worlds all;
    return all;
}

// Null until the scene's first Add and again after its last Remove.
PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    auto it = worlds().find(&scene);
    return it == worlds().end() ? nullptr : it->second.get();
}

int PhysicsWorld::Add(BoxCollider& collider) {
    Scene& scene = collider.scene();
    std::unique_ptr<PhysicsWorld>& world = worlds()[&scene];
    if (!world) world = std::make_unique<PhysicsWorld>();
    if (TriggerStep& step = scene.State<TriggerStep>(); !step.added) {
        step.added = true;
        // The step captures the scene and looks its world up on each run, since the world may have
        // been dropped or replaced in between.
        scene.AddLateStep([&scene] {
            if (PhysicsWorld* found = Find(scene)) found->DeliverTriggerEnters();
        });
    }
    // Ids count up and are not reused within a world, so a pair that a removed collider left in
    // touchingTriggers_ cannot match a new one.
    const int id = world->nextId_++;
    Body& body = world->bodies_[id];
    body.object = std::make_unique<btCollisionObject>();
    body.object->setUserPointer(&collider);
    body.object->setUserIndex(id);
    // Placed before it is added, because Bullet computes the broadphase bounds from the shape and
    // transform when it takes the object in.
    world->Place(body, collider);
    world->world_.addCollisionObject(body.object.get());
    return id;
}

void PhysicsWorld::Update(BoxCollider& collider, int id) {
    PhysicsWorld* world = Find(collider.scene());
    if (!world) return;
    auto it = world->bodies_.find(id);
    if (it == world->bodies_.end()) return;
    world->Place(it->second, collider);
    // Place changes the object but not its broadphase bounds; without this, queries would still
    // look for it where it was.
    world->world_.updateSingleAabb(it->second.object.get());
}

void PhysicsWorld::Remove(const BoxCollider& collider, int id) {
    auto found = worlds().find(&collider.scene());
    if (found == worlds().end()) return;
    PhysicsWorld& world = *found->second;
    auto it = world.bodies_.find(id);
    if (it == world.bodies_.end()) return;
    // Must come before the erase, which frees the object that Bullet points to.
    world.world_.removeCollisionObject(it->second.object.get());
    world.bodies_.erase(it);
    // Destroys `world` along with its id counter and remembered trigger pairs, so nothing may use
    // it after this line.
    if (world.bodies_.empty()) worlds().erase(found);
}

void PhysicsWorld::DeliverTriggerEnters() {
    std::set<std::pair<int, int>> touching;
    for (auto& [id, body] : bodies_) {
        // Solid bodies are not tested themselves; they appear only as the other side of a
        // trigger's pair.
        if (body.object->hasContactResponse()) continue;
        Touching test(*body.object);
        world_.contactTest(body.object.get(), test);
        // If triggers 3 and 7 touch, the test of 3 records {3, 7} and the test of 7 drops {7, 3}.
        // A solid 2 touching trigger 3 is recorded as {3, 2}, whatever the order of the ids.
        for (int other : test.ids)  // two triggers that touch make one pair
            if (other != id && (bodies_.at(other).object->hasContactResponse() || id < other))
                touching.insert({id, other});
    }
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> entered;
    // Only pairs absent from the previous step are reported. The stored set is then replaced
    // whole, so a pair that parts and meets again in a later step is reported again.
    for (const auto& [trigger, other] : touching)
        if (!touchingTriggers_.contains({trigger, other}))
            entered.emplace_back(const_cast<BoxCollider*>(ColliderOf(bodies_.at(trigger).object.get())),
                                 const_cast<BoxCollider*>(ColliderOf(bodies_.at(other).object.get())));
    touchingTriggers_ = std::move(touching);
    // The handlers may take colliders out of this world, or end it: nothing of it is used from here on.
    for (const auto& [trigger, other] : entered) {
        // The trigger's object is told first. Both Refs are tested again for the second call, as
        // the first handlers may have destroyed either collider.
        if (trigger && other) DeliverEnter(*trigger, *other);
        if (trigger && other) DeliverEnter(*other, *trigger);
    }
}

void PhysicsWorld::Place(Body& body, BoxCollider& collider) {
    const glm::mat4 toWorld = collider.transform().LocalToWorldMatrix();
    // The length of each matrix column is the world scale along that local axis, without its sign.
    const glm::vec3 scale{glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                          glm::length(glm::vec3(toWorld[2]))};
    // Size (2, 1, 1) at scale (3, 1, 1) gives half extents (3, 0.5, 0.5); a negative size counts
    // as its absolute value.
    btVector3 half = ToBt(glm::abs(collider.size * scale) * 0.5f);
    half.setMax(btVector3(kMinHalfExtent, kMinHalfExtent, kMinHalfExtent));
    // On an update this frees the old shape, which the object still points to until
    // setCollisionShape below, so no query may run in between.
    body.shape = std::make_unique<btBoxShape>(half);
    // At most half of the thinnest half extent: 0.5 keeps the full 0.01, while 0.004 gets 0.002.
    body.shape->setMargin(std::min(kBoxMargin, half[half.minAxis()] * btScalar(0.5)));
    const glm::quat rotation = collider.transform().rotation();
    btTransform t;
    // The centre goes through the full matrix, so it is scaled and turned with the object.
    t.setOrigin(ToBt(glm::vec3(toWorld * glm::vec4(collider.center, 1.0f))));
    t.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    body.object->setCollisionShape(body.shape.get());
    body.object->setWorldTransform(t);
    // The flags are replaced as a whole, so an Update also picks up a changed isTrigger; IsTrigger
    // and the trigger step read it from here.
    body.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

bool PhysicsWorld::Raycast(glm::vec3 from, glm::vec3 to, LayerMask layerMask, RaycastHit* hit) const {
    MaskedRay ray(ToBt(from), ToBt(to), layerMask);
    world_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) return false;
    if (hit) {
        auto* collider = const_cast<BoxCollider*>(ColliderOf(ray.m_collisionObject));
        hit->point = ToGlm(ray.m_hitPointWorld);
        hit->normal = ToGlm(ray.m_hitNormalWorld.normalized());
        // The fraction is relative to the whole ray: 0.25 of a ray 10 long is a distance of 2.5.
        hit->distance = glm::length(to - from) * static_cast<float>(ray.m_closestHitFraction);
        hit->collider = collider;
        hit->transform = &collider->transform();
    }
    return true;
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, LayerMask layerMask) const {
    btSphereShape sphere(radius);
    // The probe stays out of the world; contactTest only compares it with the objects inside.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(UprightAt(center));
    MaskedOverlap overlap(layerMask);
    world_.contactTest(&probe, overlap);
    return overlap.touching;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::Sweep(const Capsule& capsule, glm::vec3 from,
                                                          glm::vec3 to) const {
    if (from == to) return std::nullopt;
    const btCapsuleShape shape = MakeCapsule(capsule);
    SolidSweep sweep(ToBt(from), ToBt(to));
    world_.convexSweepTest(&shape, UprightAt(from), UprightAt(to), sweep);
    if (!sweep.hasHit()) return std::nullopt;
    // The fraction runs from 0 at `from` to 1 at `to`; the caller turns it back into a length.
    return SweepHit{static_cast<float>(sweep.m_closestHitFraction), ToGlm(sweep.m_hitNormalWorld.normalized())};
}

glm::vec3 PhysicsWorld::Depenetrate(const Capsule& capsule, glm::vec3 center) const {
    btCapsuleShape shape = MakeCapsule(capsule);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // Each round ends only the deepest overlap and then tests again, since a push out of one box
    // can leave the capsule in another, as in a corner. After kPushOuts rounds the centre is
    // returned even if some overlap remains.
    for (int i = 0; i < kPushOuts; ++i) {
        probe.setWorldTransform(UprightAt(center));
        DeepestOverlap overlap(probe);
        world_.contactTest(&probe, overlap);
        if (overlap.deepest <= 0) break;
        center += ToGlm(overlap.push);
    }
    return center;
}

}  // namespace engine
