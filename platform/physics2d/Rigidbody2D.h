#pragma once
// A 2D rigid body: its object's Transform follows it (Physics2D.h tells how and when). Colliders on the
// same object or below it, down to the next body, are its shape. It joins its scene's world when it
// becomes active and enabled and leaves it when it stops; settings and motion set while it is out apply
// when it joins, and leaving keeps them. A copy (from a template) gets its own body.
#include <glm/vec2.hpp>

#include "platform/physics2d/WorldLink.h"
#include "platform/scene/Component.h"

namespace engine {

struct Body2DEntry;

enum class BodyType2D {
    Dynamic,    // moved by gravity, forces, impulses and contacts
    Kinematic,  // moves with its velocity alone; pushes dynamic bodies, is not pushed
    Static,     // does not move by itself
};

enum class ForceMode2D {
    Force,    // kg·units/s², acting over the next fixed step
    Impulse,  // kg·units/s, a change of velocity at once
};

class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    // Switching at run time keeps the velocity (a kinematic body moves on with it: zero it to hold the
    // body still); switching to static stops it.
    BodyType2D bodyType() const { return settings_.type; }
    void SetBodyType(BodyType2D type);
    float mass() const { return settings_.mass; }  // kg, of a dynamic body, whatever its colliders' size
    void SetMass(float kilograms);                 // above zero; anything else is logged and ignored
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return settings_.fixedRotation; }
    void SetFixedRotation(bool fixed);

    glm::vec2 velocity() const;  // world units per second
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    // Where the body is, in world units and degrees about z; setting moves the body and its Transform at
    // once. Out of the world these are the Transform's.
    glm::vec2 position() const;
    void SetPosition(glm::vec2 position);
    float rotation() const;
    void SetRotation(float degrees);

    // At the body's centre of mass; nothing while the body is out of the world or not dynamic.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

    bool inWorld() const { return link_.entry != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class World2D;
    struct Settings {
        BodyType2D type = BodyType2D::Dynamic;
        float mass = 1.0f;
        float gravityScale = 1.0f;
        bool fixedRotation = false;
        glm::vec2 velocity{0.0f};
        float angularVelocity = 0.0f;  // degrees per second
    };

    Settings settings_;
    WorldLink<Body2DEntry> link_;
};

}  // namespace engine
