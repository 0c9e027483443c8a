#pragma once
// A component's place in its scene's 2D world (the world's entry for it), kept by the component. A copy of
// the component (from a template) is a new component: its link starts out of the world.
namespace engine {

template <class Entry>
class WorldLink {
public:
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) = delete;

    Entry* entry = nullptr;  // owned by the world; null while out of it
};

}  // namespace engine
