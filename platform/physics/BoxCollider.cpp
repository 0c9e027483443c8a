/*
 * Ties a collider's place in its scene's PhysicsWorld to being enabled: body_.id holds the world's
 * id while inside, kNone otherwise.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/src/PhysicsWorld.h"

namespace engine {

void BoxCollider::OnEnable() { body_.id = PhysicsWorld::Add(*this); }

void BoxCollider::OnDisable() {
    if (!body_.inWorld()) return;
    PhysicsWorld::Remove(*this, body_.id);
    body_.id = PhysicsBody::kNone;
}

void BoxCollider::SyncTransform() {
    if (body_.inWorld()) PhysicsWorld::Update(*this, body_.id);
}

}  // namespace engine
