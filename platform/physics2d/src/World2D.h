#pragma once
// The 2D world of one scene: a Box2D world with an entry for every body and collider in it, stepped by
// the scene after its routines (Physics2D.h says what a fixed step does). Made on first use and kept in
// the scene's state, so it goes with the scene; the scene takes its components out as it is torn down.
// Private to the 2D physics library (and its tests): no Box2D type leaves it.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/src/Contacts2D.h"
#include "platform/physics2d/src/Placement2D.h"

namespace engine {

class GameObject;
class Rigidbody2D;

struct Body2DEntry {
    b2Body* body = nullptr;
    GameObject* object = nullptr;      // whose Transform it follows
    Rigidbody2D* rigidbody = nullptr;  // null for the static body of a collider standing alone
    Pose2D pose;                       // as last taken from, or given to, the Transform
    Pose2D placed;                     // as last given to, or taken from, Box2D
};

struct Collider2DEntry {
    Collider2D* collider = nullptr;
    uint64_t serial = 0;          // new at every join: names this stay in the world
    Body2DEntry* body = nullptr;  // its rigidbody's, or `alone`
    std::unique_ptr<Body2DEntry> alone;
    b2Fixture* fixture = nullptr;
    ShapeInBody shape;  // as the fixture was built
};

// The entry a fixture was made for.
inline Collider2DEntry* EntryOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2DEntry*>(fixture->GetUserData().pointer);
}

class World2D {
public:
    static World2D& Of(Scene& scene);
    // Null while nothing has used the scene's world.
    static World2D* Find(const Scene& scene);

    explicit World2D(const Physics2DSettings& settings);
    ~World2D();
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    void Join(Rigidbody2D& rigidbody);
    void Leave(Rigidbody2D& rigidbody);
    void Join(Collider2D& collider);
    void Leave(Collider2D& collider);
    void ApplyBodySettings(Rigidbody2D& rigidbody);
    // Moves the body to where its Transform is now, if that is somewhere else.
    void SyncPose(Body2DEntry& entry);

    // Runs the fixed steps that `elapsedSeconds` (added to what is left from earlier frames) calls for.
    void Advance(double elapsedSeconds);
    // Step 1 of a fixed step: the scene's changes into the world.
    void SyncFromScene();
    std::vector<Collider2D*> OverlapCircle(glm::vec2 center, float radius, LayerMask layerMask);

    const Physics2DSettings& settings() const { return settings_; }
    void Configure(const Physics2DSettings& settings);
    bool empty() const { return bodies_.empty() && colliders_.empty(); }
    size_t fixedSteps() const { return fixedSteps_; }  // taken since the world was made

    b2Vec2 ToMetres(glm::vec2 units) const { return {units.x / unitsPerMetre(), units.y / unitsPerMetre()}; }
    glm::vec2 ToUnits(const b2Vec2& metres) const { return glm::vec2(metres.x, metres.y) * unitsPerMetre(); }
    float unitsPerMetre() const { return settings_.unitsPerMetre; }

private:
    void FixedStep();
    void DropLeaving();
    void SyncShape(Collider2DEntry& entry);
    void WriteBack();
    void Deliver(const std::vector<ContactTracker::Event>& events);
    void Send(ContactTracker::Kind kind, uint64_t self, uint64_t other);
    bool Deliverable(uint64_t a, uint64_t b) const;
    Collider2DEntry* FindCollider(uint64_t serial) const;

    Body2DEntry* NearestBody(const Collider2D& collider) const;
    void Rehome(Collider2DEntry& entry);
    void Unhome(Collider2DEntry& entry);
    void BuildFixture(Collider2DEntry& entry);
    void ApplyMass(Body2DEntry& entry);
    b2Body* CreateBody(const b2BodyDef& def, Body2DEntry& entry);

    Physics2DSettings settings_;
    b2World world_;
    std::vector<std::unique_ptr<Body2DEntry>> bodies_;         // of rigidbodies, in join order
    std::vector<std::unique_ptr<Collider2DEntry>> colliders_;  // in join order
    ContactTracker contacts_;
    double unstepped_ = 0.0;  // seconds not yet stepped
    uint64_t nextSerial_ = 1;
    size_t fixedSteps_ = 0;
};

}  // namespace engine
