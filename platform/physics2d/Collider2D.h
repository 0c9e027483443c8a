#pragma once
// The shape of a 2D body (Rigidbody2D.h): it belongs to the nearest body on its own object or up the
// hierarchy, or, with none, stands alone as a static collider that follows its Transform. Its size
// scales with its object's world scale. It joins its scene's world when it becomes active and enabled and
// leaves it when it stops. Its fields may change at any time: the next fixed step (or overlap test)
// takes them. A trigger is touched (trigger enter and exit) but stops nothing.
#include <glm/vec2.hpp>
#include <string>

#include "platform/physics2d/WorldLink.h"
#include "platform/scene/Component.h"

namespace engine {

struct Collider2DEntry;
class Rigidbody2D;

class Collider2D : public Component {
public:
    // The outline in the object's local units, before its Transform.
    struct Outline {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        glm::vec2 size{1.0f};  // of a box
        float radius = 0.5f;   // of a circle
    };

    glm::vec2 offset{0.0f};  // of the shape's centre from the object's origin, in its local units
    bool isTrigger = false;
    // Of the surface: two touching colliders slide as the geometric mean of theirs says (0 is ice; a
    // negative value counts as 0).
    float friction = 0.2f;

    virtual Outline outline() const = 0;

    // The body it is part of; nullptr while it stands alone or is out of the world.
    Rigidbody2D* attachedRigidbody() const;
    bool inWorld() const { return link_.entry != nullptr; }
    const std::string& tag() const;  // its object's

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World2D;
    WorldLink<Collider2DEntry> link_;
};

}  // namespace engine
