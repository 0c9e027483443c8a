/*
 * Hands a collider to its scene's world when enabled and takes it out when disabled, unless the
 * world has already dropped it because destruction was requested.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/src/World2D.h"
#include "platform/scene/Scene.h"

namespace engine {

void Collider2D::OnEnable() { World2D::Of(scene()).Join(*this); }

void Collider2D::OnDisable() {
    if (inWorld()) World2D::Of(scene()).Leave(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return link_.entry && link_.entry->body ? link_.entry->body->rigidbody : nullptr;
}

const std::string& Collider2D::tag() const { return gameObject().tag; }

}  // namespace engine
