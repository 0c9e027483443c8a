#pragma once
// A copy of a template's subtree in progress (Scene::Instantiate). While a pass is active on this thread,
// every Ref constructed enlists with it; once every object and component of the subtree has its copy, Finish
// points each enlisted Ref that names something inside the subtree at the copy's counterpart. Refs naming
// anything outside stay as they are; a Ref naming a component that could not be copied reads as null.
// Only Refs are remapped: raw pointers and references held by components are copied verbatim.
#include <vector>

#include "platform/scene/Lifetime.h"

namespace engine {

class Component;
class GameObject;

class CopyPass {
public:
    // Points the Ref at `ref` at its counterpart, if it has one in `pass`.
    using Retarget = void (*)(void* ref, const CopyPass& pass);

    CopyPass();   // becomes this thread's active pass
    ~CopyPass();  // no longer active (as after Finish)
    CopyPass(const CopyPass&) = delete;
    CopyPass& operator=(const CopyPass&) = delete;

    void AddCounterpart(const GameObject& original, GameObject& copy);
    // `copy` is null when the component could not be copied.
    void AddCounterpart(const Component& original, Component* copy);
    // Stops enlisting and remaps every enlisted Ref. Cost: a sort of the counterparts, then a binary search
    // per Ref constructed during the pass.
    void Finish();

    // For Ref: the active pass of this thread, or null (the one check a Ref pays outside copies).
    static CopyPass* active() { return active_; }
    void Enlist(void* ref, Retarget retarget) { enlisted_.push_back({ref, retarget}); }
    void Forget(const void* ref);
    // If `life` names an original with a counterpart, sets `life` and `address` to the counterpart's and
    // returns true. `address` may point at any base within the original: the same offset is kept in the copy.
    bool Remap(std::weak_ptr<Lifetime>& life, const void*& address) const;

private:
    struct Counterpart {
        const Lifetime* key;   // the original's
        const void* original;  // the original's most-derived address
        void* copy;            // the copy's, or null
        std::weak_ptr<Lifetime> life;
    };
    struct Enlisted {
        void* ref;
        Retarget retarget;
    };

    static thread_local constinit CopyPass* active_;
    CopyPass* previous_;
    bool finished_ = false;
    std::vector<Counterpart> counterparts_;  // sorted by key in Finish
    std::vector<Enlisted> enlisted_;
};

}  // namespace engine
