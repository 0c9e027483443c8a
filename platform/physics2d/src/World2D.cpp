/*
 * Keeps a Box2D world and a scene's Transforms in agreement, and turns contacts into calls on
 * components. Components enter through Join and go through Leave; in between, Rehome decides which
 * body carries a collider's fixture. Time comes in through Advance, and each FixedStep syncs,
 * steps, writes back and delivers, in that order. The entries are owned through unique_ptr and sit
 * on the heap, because components, fixtures and the contact tracker point at them while the
 * vectors grow and shrink.
 */
#include "platform/physics2d/src/World2D.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/base/Log.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The scene's state slot: the world is made by the first Of, with the scene at hand.
struct WorldSlot {
    std::unique_ptr<World2D> world;
};

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The component, or its object or one above it, was asked to be destroyed: it leaves before the step.
bool Leaving(const Component& component) {
    if (component.destroyRequested()) return true;
    for (const Transform* t = &component.transform(); t; t = t->parent())
        if (t->gameObject().destroyRequested()) return true;
    return false;
}

// The handler of each kind of message, in ContactTracker::Kind's order.
using Handler = void (Component::*)(Collider2D&);
constexpr Handler kHandlers[] = {&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                                 &Component::OnCollisionExit2D, &Component::OnTriggerEnter2D,
                                 &Component::OnTriggerExit2D};

void Call(Component& receiver, ContactTracker::Kind kind, Collider2D& other) {
    (receiver.*kHandlers[static_cast<int>(kind)])(other);
}

template <class Entry>
void EraseEntry(std::vector<std::unique_ptr<Entry>>& entries, const Entry* entry) {
    std::erase_if(entries, [entry](const std::unique_ptr<Entry>& e) { return e.get() == entry; });
}

}  // namespace

World2D& World2D::Of(Scene& scene) {
    WorldSlot& slot = scene.State<WorldSlot>();
    if (!slot.world) {
        slot.world = std::make_unique<World2D>(Physics2DSettings{});
        // Added once, together with the world: a second late step would count each frame's time
        // twice.
        World2D* world = slot.world.get();
        scene.AddLateStep([world] { world->Advance(Time::deltaTime); });
    }
    return *slot.world;
}

World2D* World2D::Find(const Scene& scene) { return scene.State<WorldSlot>().world.get(); }

// settings_ is declared before world_ and must stay so: ToMetres reads unitsPerMetre while world_
// is being built.
World2D::World2D(const Physics2DSettings& settings)
    : settings_(settings), world_(ToMetres(settings.gravity)) {
    world_.SetAllowSleeping(false);
}

World2D::~World2D() = default;

void World2D::Configure(const Physics2DSettings& wanted) {
    const bool finite = std::isfinite(wanted.gravity.x) && std::isfinite(wanted.gravity.y) &&
                        std::isfinite(wanted.unitsPerMetre) && std::isfinite(wanted.fixedTimeStep);
    if (!finite || wanted.unitsPerMetre <= 0.0f || wanted.fixedTimeStep <= 0.0f) {
        LogError(
            "Physics2D: settings ignored (gravity, units per metre and time step must be finite, the last "
            "two above zero)");
        return;
    }
    // Stored poses and Box2D's own positions are in metres of the old unit, so a new one would put
    // them out of scale. Gravity and time step are still taken.
    if (wanted.unitsPerMetre != settings_.unitsPerMetre && !empty()) {
        LogError("Physics2D: units per metre kept at " + std::to_string(settings_.unitsPerMetre) +
                 ": the world already holds bodies or colliders");
        settings_ = {wanted.gravity, settings_.unitsPerMetre, wanted.fixedTimeStep};
    } else {
        settings_ = wanted;
    }
    // After the unit is settled, as the conversion uses it: -9.81 units/s² at 100 units per metre
    // is -0.0981 m/s².
    world_.SetGravity(ToMetres(settings_.gravity));
}

// ---- Joining and leaving ----

void World2D::Join(Rigidbody2D& rigidbody) {
    auto entry = std::make_unique<Body2DEntry>();
    entry->object = &rigidbody.gameObject();
    entry->rigidbody = &rigidbody;
    entry->pose = PoseOf(rigidbody.transform(), unitsPerMetre());
    const Rigidbody2D::Settings& s = rigidbody.settings_;
    b2BodyDef def;
    def.type = ToBox2D(s.type);
    def.gravityScale = s.gravityScale;
    def.fixedRotation = s.fixedRotation;
    def.linearVelocity = ToMetres(s.velocity);
    def.angularVelocity = glm::radians(s.angularVelocity);
    CreateBody(def, *entry);
    // Linked before the colliders are looked through: NearestBody passes over a Rigidbody2D that
    // has no entry.
    rigidbody.link_.entry = entry.get();
    bodies_.push_back(std::move(entry));
    Body2DEntry& joined = *bodies_.back();
    for (auto& collider : colliders_)
        if (NearestBody(*collider->collider) == &joined) Rehome(*collider);
    ApplyMass(joined);
}

void World2D::Leave(Rigidbody2D& rigidbody) {
    Body2DEntry* entry = rigidbody.link_.entry;
    rigidbody.settings_.velocity = ToUnits(entry->body->GetLinearVelocity());
    rigidbody.settings_.angularVelocity = glm::degrees(entry->body->GetAngularVelocity());
    std::vector<Collider2DEntry*> orphans;
    for (auto& collider : colliders_)
        if (collider->body == entry) {
            collider->fixture = nullptr;  // goes with the body
            collider->body = nullptr;
            orphans.push_back(collider.get());
        }
    world_.DestroyBody(entry->body);
    rigidbody.link_.entry = nullptr;
    EraseEntry(bodies_, entry);
    // Last, once the link is cleared: otherwise NearestBody would still find the body just
    // destroyed. Each orphan goes to a body higher up or gets a static one of its own.
    for (Collider2DEntry* orphan : orphans) Rehome(*orphan);
}

void World2D::Join(Collider2D& collider) {
    auto entry = std::make_unique<Collider2DEntry>();
    entry->collider = &collider;
    // Counts up and is not reused, so a collider that leaves and joins again isn't taken for its
    // earlier stay, and the push_back below keeps colliders_ sorted for FindCollider.
    entry->serial = nextSerial_++;
    collider.link_.entry = entry.get();
    colliders_.push_back(std::move(entry));
    Rehome(*colliders_.back());
}

void World2D::Leave(Collider2D& collider) {
    Collider2DEntry* entry = collider.link_.entry;
    // Before the entry is freed, as the tracker's pairs point at it.
    contacts_.Forget(*entry);
    Unhome(*entry);
    collider.link_.entry = nullptr;
    EraseEntry(colliders_, entry);
}

void World2D::ApplyBodySettings(Rigidbody2D& rigidbody) {
    Body2DEntry* entry = rigidbody.link_.entry;
    const Rigidbody2D::Settings& s = rigidbody.settings_;
    if (entry->body->GetType() != ToBox2D(s.type)) entry->body->SetType(ToBox2D(s.type));
    entry->body->SetGravityScale(s.gravityScale);
    entry->body->SetFixedRotation(s.fixedRotation);
    // Last, because Box2D recomputes the mass from the densities when the type or fixed rotation
    // changes.
    ApplyMass(*entry);
}

// ---- A collider's body ----

Body2DEntry* World2D::NearestBody(const Collider2D& collider) const {
    // Starts at the collider's own object, so a body there wins over one above. A body that is out
    // of the world is passed over, and the search goes on upwards.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(component.get());
                rigidbody && rigidbody->inWorld())
                return rigidbody->link_.entry;
    return nullptr;
}

// Puts the collider's fixture on its nearest body, or on a static body of its own when it has none.
void World2D::Rehome(Collider2DEntry& entry) {
    Body2DEntry* target = NearestBody(*entry.collider);
    // Already in the right place: keeping the fixture keeps its Box2D contacts.
    if (entry.fixture && (target ? entry.body == target : entry.alone != nullptr)) return;
    Unhome(entry);
    if (!target) {
        entry.alone = std::make_unique<Body2DEntry>();
        entry.alone->object = &entry.collider->gameObject();
        entry.alone->pose = PoseOf(entry.collider->transform(), unitsPerMetre());
        CreateBody(b2BodyDef{}, *entry.alone);
        target = entry.alone.get();
    }
    entry.body = target;
    BuildFixture(entry);
    ApplyMass(*target);
}

void World2D::Unhome(Collider2DEntry& entry) {
    if (entry.fixture) {
        entry.body->body->DestroyFixture(entry.fixture);
        entry.fixture = nullptr;
        // Box2D recomputes the mass when a fixture goes, so the authored mass is put back for the
        // colliders that remain.
        ApplyMass(*entry.body);
    }
    if (entry.alone) {
        world_.DestroyBody(entry.alone->body);
        entry.alone.reset();
    }
    entry.body = nullptr;
}

b2Body* World2D::CreateBody(const b2BodyDef& base, Body2DEntry& entry) {
    b2BodyDef def = base;
    def.position.Set(entry.pose.position.x, entry.pose.position.y);
    def.angle = entry.pose.angle;
    entry.placed = entry.pose;
    entry.body = world_.CreateBody(&def);
    return entry.body;
}

void World2D::BuildFixture(Collider2DEntry& entry) {
    entry.shape = ShapeOf(*entry.collider, entry.body->pose, unitsPerMetre());
    const ShapeInBody& shape = entry.shape;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Collider2D::Outline::Kind::Circle) {
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.center.x, shape.center.y), shape.angle);
        def.shape = &box;
    }
    def.density = 1.0f;
    def.friction = shape.friction;
    def.isSensor = shape.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
    // CreateFixture clones the shape, so the locals above may go. The user data leads back to the
    // entry, as EntryOf expects.
    entry.fixture = entry.body->body->CreateFixture(&def);
}

// A dynamic body weighs its authored mass, spread as its colliders' areas say.
void World2D::ApplyMass(Body2DEntry& entry) {
    if (!entry.rigidbody || entry.body->GetType() != b2_dynamicBody) return;
    entry.body->ResetMassData();
    b2MassData mass;
    entry.body->GetMassData(&mass);
    const float wanted = entry.rigidbody->mass();
    // Inertia scales with the mass: a 2 m by 1 m box at density 1 weighs 2 kg, so an authored 6 kg
    // triples it. Without colliders there may be no mass to divide by.
    if (mass.mass > 0.0f) mass.I *= wanted / mass.mass;
    mass.mass = wanted;
    entry.body->SetMassData(&mass);
}

// ---- The fixed step ----

void World2D::Advance(double elapsedSeconds) {
    unstepped_ += elapsedSeconds;
    const double step = settings_.fixedTimeStep;
    // What is left over waits for later frames: with a step of 0.02 s, 0.05 s runs two steps and
    // leaves 0.01 s.
    while (unstepped_ >= step) {
        unstepped_ -= step;
        FixedStep();
    }
}

void World2D::FixedStep() {
    SyncFromScene();
    world_.Step(settings_.fixedTimeStep, kVelocityIterations, kPositionIterations);
    ++fixedSteps_;
    WriteBack();
    // After WriteBack, so that handlers see the Transforms as the step left them, and after Step,
    // during which Box2D's world is locked against changes.
    Deliver(contacts_.Update(world_));
}

void World2D::SyncFromScene() {
    DropLeaving();
    // Bodies before colliders: SyncShape measures each shape against its body's pose, which must
    // be the current one. A lone collider's own body is synced just before its shape.
    for (auto& body : bodies_) SyncPose(*body);
    for (auto& collider : colliders_) {
        if (collider->alone) SyncPose(*collider->alone);
        SyncShape(*collider);
    }
}

// From the back: each Leave erases only its own entry.
void World2D::DropLeaving() {
    for (size_t i = bodies_.size(); i-- > 0;)
        if (Leaving(*bodies_[i]->rigidbody)) Leave(*bodies_[i]->rigidbody);
    // Colliders of a body that left above have been rehomed by now. Destroying just a Rigidbody2D
    // therefore keeps its colliders in the world; they leave here if they or their objects are
    // going too.
    for (size_t i = colliders_.size(); i-- > 0;)
        if (Leaving(*colliders_[i]->collider)) Leave(*colliders_[i]->collider);
}

void World2D::SyncPose(Body2DEntry& entry) {
    const Pose2D now = PoseOf(entry.object->transform(), unitsPerMetre());
    // An exact comparison works because pose was read from the same Transform by the same sums: a
    // difference means the Transform was moved.
    if (now == entry.pose) return;
    entry.pose = now;
    entry.placed = now;
    entry.body->SetTransform(b2Vec2(now.position.x, now.position.y), now.angle);
}

void World2D::SyncShape(Collider2DEntry& entry) {
    // Also catches a collider moved or turned relative to its body. A rebuilt fixture loses its
    // Box2D contacts, so mere rounding must not get past this line.
    if (ShapeOf(*entry.collider, entry.body->pose, unitsPerMetre()).Near(entry.shape)) return;
    entry.body->body->DestroyFixture(entry.fixture);
    BuildFixture(entry);
    ApplyMass(*entry.body);
}

void World2D::WriteBack() {
    for (auto& entry : bodies_) {
        const b2Body& body = *entry->body;
        const Pose2D now{{body.GetPosition().x, body.GetPosition().y}, body.GetAngle()};
        if (body.GetType() == b2_staticBody || now == entry->placed) continue;
        entry->placed = now;
        PlaceTransform(entry->object->transform(), now, unitsPerMetre());
        // Read back instead of set to `now`: a body at 190° reads as -170° from its Transform, and
        // SyncPose would take the difference for a teleport.
        entry->pose = PoseOf(entry->object->transform(), unitsPerMetre());
    }
}

// ---- Contacts ----

Collider2DEntry* World2D::FindCollider(uint64_t serial) const {
    // Entries are in join order, so by serial.
    const auto it = std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                                     [](const auto& entry, uint64_t s) { return entry->serial < s; });
    // lower_bound stops at the next serial when the wanted one is gone: among 1 and 3, a search
    // for 2 lands on 3, which must not be taken for it.
    return it != colliders_.end() && (*it)->serial == serial ? it->get() : nullptr;
}

bool World2D::Deliverable(uint64_t a, uint64_t b) const {
    const Collider2DEntry* first = FindCollider(a);
    const Collider2DEntry* second = FindCollider(b);
    // A collider asked to be destroyed keeps its entry until the next DropLeaving, so finding it
    // is not enough.
    return first && second && !Leaving(*first->collider) && !Leaving(*second->collider);
}

void World2D::Deliver(const std::vector<ContactTracker::Event>& events) {
    for (const ContactTracker::Event& event : events) {
        Send(event.kind, event.a, event.b);
        Send(event.kind, event.b, event.a);
    }
}

// To the components of the collider's object, then of its body's object when that is another one. Each
// call checks again that both colliders are still there: a handler may have taken either away.
void World2D::Send(ContactTracker::Kind kind, uint64_t self, uint64_t other) {
    if (!Deliverable(self, other)) return;
    // Used only before the first handler runs, since a handler may free the entry; the loop goes
    // by serials.
    const Collider2DEntry& entry = *FindCollider(self);
    GameObject* objects[2] = {&entry.collider->gameObject(), nullptr};
    if (entry.body->rigidbody && entry.body->object != objects[0]) objects[1] = entry.body->object;
    for (GameObject* object : objects) {
        // By index, with the size read again each round: a handler may add components and move the
        // list under an iterator.
        for (size_t i = 0; object && i < object->components().size(); ++i) {
            Component& receiver = *object->components()[i];
            if (!receiver.isActiveAndEnabled() || receiver.destroyRequested()) continue;
            if (!Deliverable(self, other)) return;
            Call(receiver, kind, *FindCollider(other)->collider);
        }
    }
}

// ---- Queries ----

std::vector<Collider2D*> World2D::OverlapCircle(glm::vec2 center, float radius, LayerMask layerMask) {
    SyncFromScene();
    b2CircleShape circle;
    circle.m_radius = radius / unitsPerMetre();
    b2Transform at;
    at.Set(ToMetres(center), 0.0f);
    b2AABB box;
    box.lowerBound = at.p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = at.p + b2Vec2(circle.m_radius, circle.m_radius);

    struct Candidates : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } candidates;
    // Box2D keeps its bounding boxes enlarged, so these are candidates, to be tested exactly
    // below. Each collider has one fixture with one child shape, so none comes twice.
    world_.QueryAABB(&candidates, box);

    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : candidates.found) {
        Collider2D& collider = *EntryOf(fixture)->collider;
        if (!(LayerBit(collider.gameObject().layer) & layerMask)) continue;
        // The exact outline: without the skin Box2D keeps around boxes for its contacts.
        b2PolygonShape bare;
        const b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_polygon) {
            bare = *static_cast<const b2PolygonShape*>(shape);
            bare.m_radius = 0.0f;
            shape = &bare;
        }
        if (b2TestOverlap(&circle, 0, shape, 0, at, fixture->GetBody()->GetTransform()))
            found.push_back(&collider);
    }
    // The broadphase reports in the order of its tree, which depends on how fixtures came and
    // went.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->creationOrder() < b->creationOrder();
    });
    return found;
}

}  // namespace engine
