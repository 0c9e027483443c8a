/*
 * Turns Box2D's contact list into enter, stay and exit events by comparing the pairs touching now
 * with those of the last step. Both lists are sorted by serial and walked together once. Pairs are
 * matched by serials, not fixtures, so a collider whose fixture was rebuilt in between can go on
 * touching.
 */
#include "platform/physics2d/src/Contacts2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics2d/src/World2D.h"

namespace engine {
namespace {

ContactTracker::Kind Exit(const auto& pair) {
    return pair.trigger ? ContactTracker::Kind::TriggerExit : ContactTracker::Kind::CollisionExit;
}

}  // namespace

ContactTracker::Event ContactTracker::Message(const Pair& pair, Kind kind) {
    return {kind, pair.first, pair.second};
}

std::vector<ContactTracker::Event> ContactTracker::Update(b2World& world) {
    std::vector<Pair> now;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2DEntry* a = EntryOf(c->GetFixtureA());
        Collider2DEntry* b = EntryOf(c->GetFixtureB());
        // Gives a pair one order whichever way round Box2D lists it; otherwise a lasting touch
        // could look like an exit and an enter.
        if (a->serial > b->serial) std::swap(a, b);
        now.push_back(
            {a->serial, b->serial, a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
    }
    std::sort(now.begin(), now.end());
    std::vector<Event> events;
    auto before = touching_.begin();
    for (const Pair& pair : now) {
        // Old pairs that sort before this one have parted. With (1,2), (3,4) before and (1,2),
        // (2,5) now, (1,2) lasts, (2,5) enters, and (3,4) exits in the loop at the end.
        for (; before != touching_.end() && *before < pair; ++before)
            events.push_back(Message(*before, Exit(*before)));
        bool lasting = before != touching_.end() && !(pair < *before);
        if (lasting) {
            // A collider that became a trigger (or stopped being one) ends one kind of touch, begins the
            // other.
            if (before->trigger != pair.trigger) events.push_back(Message(*before, Exit(*before)));
            lasting = before->trigger == pair.trigger;
            ++before;
        }
        if (!pair.trigger)
            events.push_back(Message(pair, lasting ? Kind::CollisionStay : Kind::CollisionEnter));
        else if (!lasting)
            events.push_back(Message(pair, Kind::TriggerEnter));
    }
    for (; before != touching_.end(); ++before) events.push_back(Message(*before, Exit(*before)));
    touching_ = std::move(now);
    return events;
}

void ContactTracker::Forget(const Collider2DEntry& collider) {
    // The pairs point to the entry, so they must go before it is freed.
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace engine
