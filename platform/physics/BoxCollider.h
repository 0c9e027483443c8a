#pragma once
// A static box in its scene's collision world. The box is `size` in the object's local units (times its
// world scale), centred on `center` in local coordinates, turned with the object. It joins the world when
// it becomes active and enabled, with the object's world transform at that moment, and leaves it when it
// stops; an object that moves later calls SyncTransform. A trigger is seen by the queries (Physics.h) but
// stops nothing: character controllers pass through it.
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Component.h"

namespace engine {

class BoxCollider : public ComponentOf<BoxCollider> {
public:
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    bool isTrigger = false;

    // Takes the object's current world transform, size, center and trigger flag into the world.
    void SyncTransform();

    void OnEnable() override;
    void OnDisable() override;

private:
    PhysicsBody body_;
};

}  // namespace engine
