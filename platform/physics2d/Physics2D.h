#pragma once
// 2D physics on Box2D, one world per scene: bodies (Rigidbody2D.h) and colliders (BoxCollider2D.h,
// CircleCollider2D.h) as components, contacts delivered to components, and a circle overlap test.
//
// Units: positions, sizes, velocities, forces and impulses are in world units (the Transform's); Box2D
// works in metres, one metre being `unitsPerMetre` world units. Angles are degrees about z. Masses in kg.
//
// The step (platform/FRAME.md, step 2.5): after the frame's routines, the world runs as many fixed steps
// of `fixedTimeStep` as the frame's time (accumulated) calls for: often none or one. Each fixed step
//   1. takes the scene into the world: a body or collider whose object (or the component itself) was
//      asked to be destroyed leaves at once; one whose Transform was moved since the last step is moved
//      there (a teleport: its velocity stays); a collider whose size, offset, trigger flag, friction or
//      world scale changed gets its new shape;
//   2. steps Box2D;
//   3. writes the position (x, y; z is kept) and the rotation about z of each dynamic and kinematic body
//      into its object's Transform, through moved, turned or scaled parents;
//   4. delivers the contacts that began, lasted or ended in that step, never inside Box2D's callbacks:
//      collision enter (the step two solid colliders first touch), stay (each later step they touch),
//      exit (the step they part); trigger enter and exit for pairs with a trigger on either side. Each
//      side's handlers (Component.h) get the other collider; the components of the collider's object
//      get them, and those of its body's object when the body sits higher up. Handlers may destroy,
//      deactivate, create and move objects: a contact whose collider has left the world, or whose object
//      is going, is not delivered.
// A collider that leaves the world (deactivated, disabled, destroyed) ends its contacts without exit
// messages to either side. As in Box2D, a pair touches only if one side is a dynamic body; boxes carry
// Box2D's skin of 0.01 m in contacts (not in the overlap test). Bodies never sleep.
// Cost of a fixed step: one Transform walk per body and collider, Box2D's step, one pass over its contacts.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/LayerMask.h"

namespace engine {

class Collider2D;
class Scene;

struct Physics2DSettings {
    glm::vec2 gravity{0.0f, -9.81f};  // world units per s²
    float unitsPerMetre = 1.0f;       // fixed once anything is in the world
    float fixedTimeStep = 0.02f;      // seconds
};

class Physics2D {
public:
    static constexpr LayerMask kAllLayers = ~LayerMask{0};

    // Invalid values (non-finite, not above zero, a new unit while the world holds anything) are logged
    // and left as they were.
    static void Configure(Scene& scene, const Physics2DSettings& settings);
    static Physics2DSettings settings(const Scene& scene);

    // The colliders on the mask's layers that a circle overlaps or touches, triggers included, where
    // their objects are now (the Transforms are taken into the world first), in creation order. A
    // negative or non-finite radius or centre finds nothing. Cost: the sync, then a broadphase walk.
    static std::vector<Collider2D*> OverlapCircle(Scene& scene, glm::vec2 center, float radius,
                                                  LayerMask layerMask);
};

}  // namespace engine
