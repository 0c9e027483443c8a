/*
 * Records which copy stands for which original while a subtree is copied, then rewrites the
 * enlisted Refs by looking up the original's lifetime token. Each counterpart must be added before
 * Finish, because Remap relies on the list sorted there. Passes nest on a thread: each one
 * remembers the pass it replaced and puts it back.
 */
#include "platform/scene/CopyPass.h"

#include <algorithm>
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

thread_local constinit CopyPass* CopyPass::active_ = nullptr;

CopyPass::CopyPass() : previous_(active_) { active_ = this; }

CopyPass::~CopyPass() {
    // Finish has already put the outer pass back; this serves a pass that ends without it.
    if (!finished_) active_ = previous_;
}

void CopyPass::AddCounterpart(const GameObject& original, GameObject& copy) {
    counterparts_.push_back({original.lifetime().get(), &original, &copy, copy.lifetime()});
}

void CopyPass::AddCounterpart(const Component& original, Component* copy) {
    // Most-derived addresses: a Ref may hold the component through any of its bases.
    counterparts_.push_back({original.lifetime().get(), dynamic_cast<const void*>(&original),
                             copy ? dynamic_cast<void*>(copy) : nullptr,
                             copy ? copy->lifetime() : LifetimeToken{}});
}

void CopyPass::Finish() {
    finished_ = true;
    // Put back before the loop, so a Ref constructed from here on does not enlist here and
    // enlisted_ stays put while it is walked.
    active_ = previous_;
    std::sort(counterparts_.begin(), counterparts_.end(),
              [](const Counterpart& a, const Counterpart& b) { return std::less<>{}(a.key, b.key); });
    for (const Enlisted& e : enlisted_) e.retarget(e.ref, *this);
    enlisted_.clear();
}

void CopyPass::Forget(const void* ref) {
    // Temporaries go soon after they come: search from the back.
    for (size_t i = enlisted_.size(); i-- > 0;)
        if (enlisted_[i].ref == ref) {
            // The order of entries carries no meaning, so the last one fills the gap instead of
            // shifting the rest.
            enlisted_[i] = enlisted_.back();
            enlisted_.pop_back();
            return;
        }
}

bool CopyPass::Remap(std::weak_ptr<Lifetime>& life, const void*& address) const {
    const LifetimeToken target = life.lock();
    if (!target) return false;  // gone: the Ref stays null
    const auto found =
        std::lower_bound(counterparts_.begin(), counterparts_.end(), target.get(),
                         [](const Counterpart& c, const Lifetime* key) { return std::less<>{}(c.key, key); });
    if (found == counterparts_.end() || found->key != target.get()) return false;
    const Counterpart& c = *found;
    // With an original at 1000 and its copy at 5000, a Ref holding a base at 1016 has offset 16
    // and ends up at 5016.
    const auto offset = static_cast<const char*>(address) - static_cast<const char*>(c.original);
    address = c.copy ? static_cast<const char*>(c.copy) + offset : nullptr;
    life = c.life;
    return true;
}

}  // namespace engine
