#pragma once
// A collider's place in its scene's collision world, kept by the collider. A copy of a collider (from a
// template) is a new collider: its body starts out of the world.
namespace engine {

class PhysicsBody {
public:
    static constexpr int kNone = -1;

    PhysicsBody() = default;
    PhysicsBody(const PhysicsBody&) {}
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    int id = kNone;
    bool inWorld() const { return id != kNone; }
};

}  // namespace engine
