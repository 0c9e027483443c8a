#pragma once
// Which colliders touch, from one fixed step to the next, and the messages that follow from the change.
// Read from Box2D's contact list after its step (its world is unlocked then), so no callback runs inside
// Box2D. Private to the 2D physics library.
#include <cstdint>
#include <vector>

class b2World;

namespace engine {

struct Collider2DEntry;

class ContactTracker {
public:
    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
    // Names the colliders by their entries' serials: an entry may be gone once a handler before it has run.
    struct Event {
        Kind kind;
        uint64_t a;
        uint64_t b;
    };

    // The messages of the step just taken, in a fixed order (by the pairs' serials). Cost: one pass over
    // Box2D's contacts and a sort of the touching pairs.
    std::vector<Event> Update(b2World& world);
    // The collider is leaving the world: its pairs end without messages.
    void Forget(const Collider2DEntry& collider);

private:
    struct Pair {
        uint64_t first;  // the smaller serial
        uint64_t second;
        Collider2DEntry* a;  // the entry of `first`
        Collider2DEntry* b;
        bool trigger;
        bool operator<(const Pair& other) const {
            return first != other.first ? first < other.first : second < other.second;
        }
    };
    static Event Message(const Pair& pair, Kind kind);

    std::vector<Pair> touching_;  // sorted
};

}  // namespace engine
