#include "platform/scene/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {
// Stands in for the components of an empty slot. Being a const lvalue of the same type, it lets
// the conditional yield a reference and copy no vector.
const std::vector<std::unique_ptr<Component>> kNoComponents;
}  // namespace

// Order 0 with serial 3 runs before order 5 with serial 1; at equal orders the lower serial goes
// first. Serials are handed out once each, so two components of a scene never tie.
bool Scene::RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->serial_ < b->serial_;
}

Scene::Scene() = default;

Scene::~Scene() {
    if (started_) {
        // Two passes, so that every OnDisable comes before the first OnDestroy.
        for (auto& object : objects_)
            for (auto& c : object ? object->components() : kNoComponents)
                if (c->running_) {
                    c->running_ = false;
                    c->OnDisable();
                }
        for (auto& object : objects_)
            for (auto& c : object ? object->components() : kNoComponents)
                if (c->awoken_) c->OnDestroy();
    }
    // Suspended routines are destroyed while the objects their locals may point to still exist.
    routines_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    // Lets Free empty the slot without searching; CompactObjects renumbers it when slots move.
    object.sceneIndex_ = objects_.size() - 1;
    if (parent) object.transform().SetParent(parent);
    return object;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    // Built inactive so that no step runs on a half-made subtree, and away from `parent` so that a copy made
    // under its own original is not copied into itself; then put in place and shown.
    CopyPass pass;
    GameObject& copy = CreateObject(original.name);
    copy.activeSelf_ = false;
    copy.activeInHierarchy_ = false;
    CopyInto(original, copy, pass);
    // Must come before SetActive: that may run Awake, which has to find Refs already pointing into
    // the copy, and whose new Refs must not enlist in this pass.
    pass.Finish();
    copy.transform().SetParent(parent);
    // For a hidden original the flag is already false, so this returns at once and the copy's
    // components wait for a later activation.
    copy.SetActive(original.activeSelf());
    return copy;
}

void Scene::CopyInto(const GameObject& original, GameObject& copy, CopyPass& pass) {
    pass.AddCounterpart(original, copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.transform().localPosition = original.transform().localPosition;
    copy.transform().localRotation = original.transform().localRotation;
    copy.transform().localScale = original.transform().localScale;
    // Components are attached before the children are visited, so serials, and with them the order
    // among equals, run from parent to child.
    for (const auto& c : original.components()) CopyComponent(*c, copy, pass);
    for (const Transform* child : original.transform().children()) {
        const GameObject& source = child->gameObject();
        GameObject& childCopy = CreateObject(source.name, &copy.transform());
        // Written directly, without notifying anything. A child hidden in the template stays
        // hidden, and the others become active when Instantiate calls SetActive on the top of the
        // copy.
        childCopy.activeSelf_ = source.activeSelf();
        childCopy.activeInHierarchy_ = false;
        CopyInto(source, childCopy, pass);
    }
}

void Scene::CopyComponent(const Component& original, GameObject& copy, CopyPass& pass) {
    std::unique_ptr<Component> clone = original.Clone();
    // A type deriving from a copyable component without ComponentOf<itself> would come out as its base.
    if (clone && typeid(*clone) != typeid(original)) {
        LogError("A copy of '" + copy.name + "' goes without a component not derived through ComponentOf<its type>");
        // Dropped here so that the null is what gets recorded below.
        clone.reset();
    } else if (!clone) {
        LogError("A copy of '" + copy.name + "' goes without a component that cannot be copied");
    }
    // Recorded even when null, or Refs to this component would go on naming the template's. It
    // comes before Attach, which takes the pointer out of clone.
    pass.AddCounterpart(original, clone.get());
    if (clone) copy.Attach(std::move(clone));
}

void Scene::Destroy(GameObject& object) {
    // A repeated request is ignored, so an object is queued once. It stays in place and usable
    // until ApplyDestroys.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    if (Transform* parent = object.transform().parent()) parent->TouchChildren();
    destroyObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.push_back(&component);
}

void Scene::OnAttached(Component& component) {
    component.serial_ = nextSerial_++;
    // The typeid of a reference to a polymorphic type gives the derived type, which is what orders
    // are set for.
    component.executionOrder_ = ExecutionOrder::Of(std::type_index(typeid(component)));
    added_.push_back(&component);
    // In a running scene Awake and OnEnable have run by the time AddComponent returns. On an
    // inactive object, such as a copy being built, they wait for Activate.
    if (started_ && component.gameObject().activeInHierarchy()) {
        // Set before the call, so that an activation caused by Awake itself does not run it twice.
        component.awoken_ = true;
        component.Awake();
        if (component.enabled_) EnableComponent(component);
    }
}

void Scene::Start() {
    if (started_) return;
    // Set before the first callback, so that objects activated and components attached in an Awake
    // are handled at once.
    started_ = true;
    Time::ResetForSceneLoad();
    // A sorted snapshot: components that an Awake adds are woken by OnAttached, not by this loop.
    std::vector<Component*> order;
    for (auto& object : objects_)
        if (object && object->activeInHierarchy())
            for (auto& c : object->components()) order.push_back(c.get());
    std::sort(order.begin(), order.end(), RunsBefore);
    for (Component* c : order) {
        // An earlier Awake may have activated this object, which woke the component already, or
        // hidden it, which leaves the component to a later Activate.
        if (c->awoken_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        c->Awake();
        // OnEnable follows its own Awake directly, before the next component in the order wakes.
        if (c->enabled_ && c->gameObject().activeInHierarchy()) EnableComponent(*c);
    }
}

void Scene::Activate(GameObject& object) {
    if (!started_) return;
    // Index loop: Awake may add components to this very object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        // A callback of an earlier component may have hidden the object again; the rest are then
        // left for the next activation.
        if (!object.activeInHierarchy()) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && object.activeInHierarchy()) EnableComponent(c);
    }
}

void Scene::Deactivate(GameObject& object) {
    if (!started_) return;
    for (size_t i = 0; i < object.components().size(); ++i) DisableComponent(*object.components()[i]);
}

void Scene::EnableComponent(Component& component) {
    // A component already torn down stays off, even if a callback activates its object again.
    if (component.running_ || component.released_) return;
    component.running_ = true;
    // One that has started before updates again at once; a new one waits for RunStarts, so Update
    // never precedes Start.
    component.updating_ = component.started_;
    // Disabling and enabling again before Start queues it twice; RunStarts skips the second entry
    // by its started flag.
    if (!component.started_) pendingStart_.push_back(&component);
    component.OnEnable();
}

void Scene::DisableComponent(Component& component) {
    if (!component.running_) return;
    // Cleared before OnDisable, so a nested disable returns at once and isActiveAndEnabled already
    // reads false there.
    component.running_ = false;
    component.updating_ = false;
    // Routines end with the disabling, while delayed calls stay until they are cancelled or the
    // component is torn down.
    StopRoutines(component);
    component.OnDisable();
}

void Scene::Step(double elapsedSeconds) {
    // Time moves first, so every part of the frame sees the same clock.
    Time::Advance(elapsedSeconds);
    RunStarts();
    RunUpdates();
    RunRoutinesAndDelayedCalls();
    RunLateSteps();
    ApplyDestroys();
}

void Scene::AddLateStep(std::function<void()> step) { lateSteps_.push_back(std::move(step)); }

// By index: a late step may add another, which runs in this pass.
void Scene::RunLateSteps() {
    for (size_t i = 0; i < lateSteps_.size(); ++i) lateSteps_[i]();
}

void Scene::RunStarts() {
    // Start may enable further components; they start in the same pass.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Components enabled by a Start land in the emptied list and form the next round, so the
        // batch does not change while it is walked.
        batch.swap(pendingStart_);
        std::sort(batch.begin(), batch.end(), RunsBefore);
        for (Component* c : batch) {
            // One disabled before its Start is dropped here; enabling it again puts it back in the
            // queue.
            if (c->started_ || !c->running_) continue;
            c->started_ = true;
            c->Start();
            // Start may have disabled its own component, which must then not be updated.
            c->updating_ = c->running_;
        }
    }
}

void Scene::RunUpdates() {
    if (!added_.empty()) {
        // Sort only the newcomers, then merge: a frame that adds k components costs k log k plus one pass.
        std::sort(added_.begin(), added_.end(), RunsBefore);
        // insert returns the position of the first newcomer, valid after any reallocation: the
        // border between the two sorted runs that the merge needs.
        const auto middle = updateOrder_.insert(updateOrder_.end(), added_.begin(), added_.end());
        std::inplace_merge(updateOrder_.begin(), middle, updateOrder_.end(), RunsBefore);
        added_.clear();
    }
    // Components added during this loop wait in added_ and removals happen only in ApplyDestroys, so the
    // list stays put while it runs.
    Component* const* const list = updateOrder_.data();
    const size_t count = updateOrder_.size();
    bool idleFound = false;
    // The flag is read just before each call, so a component disabled by an earlier Update is
    // skipped in this same frame.
    for (size_t i = 0; i < count; ++i)
        if (list[i]->updating_) {
            list[i]->Update();
            idleFound |= list[i]->noUpdate_;
        }
    // Erased after the loop, which walks the list by raw pointer. The component keeps its other
    // callbacks.
    if (idleFound) std::erase_if(updateOrder_, [](const Component* c) { return c->noUpdate_; });
}

void Scene::RunRoutinesAndDelayedCalls() {
    const double now = Time::timeSinceLevelLoad;
    const int64_t frame = Time::frameCount;
    // Routines started while stepping are appended and wait for the next frame.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        if (routines_[i].cancelled) continue;
        // The entry may move if a routine starts another one: step a local handle.
        Routine routine = std::move(routines_[i].routine);
        const bool alive = routine.Step(now, frame);
        // The flag is read again because the step may have stopped its own owner; the local handle
        // then destroys the routine as this round ends.
        if (!routines_[i].cancelled && alive) routines_[i].routine = std::move(routine);
        else routines_[i].cancelled = true;
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.cancelled; });

    // Due calls are taken out first, so one that schedules or cancels others does not disturb the
    // walk over delayedCalls_.
    std::vector<DelayedCall> due;
    for (auto it = delayedCalls_.begin(); it != delayedCalls_.end();) {
        // Calls due in one frame run in the order they were added: with now at 3.6, one added for
        // 3.5 runs before one added later for 3.2.
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = delayedCalls_.erase(it);
        } else {
            ++it;
        }
    }
    // An earlier call in this loop may have asked to destroy a later call's owner, whose memory is
    // still there until ApplyDestroys.
    for (DelayedCall& call : due)
        if (call.owner && !call.owner->destroyRequested_) call.call();
}

void Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.running_) {
        LogError("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                 "' is inactive!");
        return;
    }
    if (!routine.Step(Time::timeSinceLevelLoad, Time::frameCount)) return;
    // Its first stretch may have deactivated its own owner (a shot that ends the game and hides the
    // shooter): it dies with the owner as if it had been waiting.
    if (!owner.running_) return;
    routines_.push_back({&owner, std::move(routine)});
}

void Scene::StopRoutines(const Component& owner) {
    // Marked here, freed after the routine pass: a routine may be the one deactivating its owner.
    for (RoutineEntry& e : routines_)
        if (e.owner == &owner) e.cancelled = true;
}

void Scene::AddDelayedCall(Component& owner, std::function<void()> call, float seconds) {
    delayedCalls_.push_back({Ref<Component>(&owner), Time::timeSinceLevelLoad + seconds, std::move(call)});
}

void Scene::CancelDelayedCalls(const Component& owner) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& d) { return d.owner.Get() == &owner; });
}

// Three stages, so that no pointer to a torn-down object is followed: callbacks (which may ask for more
// destroys), then the lists and the hierarchy let go in one pass each, then the memory goes.
void Scene::ApplyDestroys() {
    std::vector<GameObject*> released;
    std::vector<Component*> components;
    // OnDisable and OnDestroy may ask for further destroys, so this goes on until both queues are
    // empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> requested;
        requested.swap(destroyComponents_);
        // A component whose whole object is going is left to the object's own teardown, which
        // keeps OnDestroy to one call.
        for (Component* c : requested)
            if (!c->gameObject().destroyRequested_ && !c->released_) {
                TearDown(*c);
                components.push_back(c);
            }
        std::vector<GameObject*> objects;
        objects.swap(destroyObjects_);
        for (GameObject* o : objects) TearDown(*o, released);
    }
    if (released.empty() && components.empty()) return;
    DropReleasedComponents();
    Unlink(released);
    Free(released, components);
}

void Scene::TearDown(Component& component) {
    // Gives OnDisable before OnDestroy and stops the routines.
    DisableComponent(component);
    // A component that never woke gets no OnDestroy.
    if (component.awoken_) component.OnDestroy();
    CancelDelayedCalls(component);
    component.released_ = true;
}

// Children first: they go with their parent.
void Scene::TearDown(GameObject& object, std::vector<GameObject*>& released) {
    // Reached when a child was requested along with its parent and has already gone with it.
    if (object.released_) return;
    object.released_ = true;
    // Children get here without a request of their own; the flag makes a later Destroy on them do
    // nothing.
    object.destroyRequested_ = true;
    const auto& children = object.transform().children();
    // Walks the live list backwards and checks the index again, since a callback may take children
    // away meanwhile.
    for (size_t i = children.size(); i-- > 0;)
        if (i < children.size()) TearDown(children[i]->gameObject(), released);
    for (size_t i = 0; i < object.components().size(); ++i)
        if (!object.components()[i]->released_) TearDown(*object.components()[i]);
    released.push_back(&object);
}

void Scene::DropReleasedComponents() {
    const auto gone = [](const Component* c) { return c->released_; };
    std::erase_if(updateOrder_, gone);
    std::erase_if(added_, gone);
    std::erase_if(pendingStart_, gone);
}

// Each surviving parent drops its released children in one pass; a live child that a callback put under
// a released object is set loose.
void Scene::Unlink(const std::vector<GameObject*>& released) {
    std::vector<Transform*> parents;
    std::vector<Transform*> loose;
    for (GameObject* object : released) {
        Transform* parent = object->transform().parent_;
        // If a panel with ten children goes from under a live root, only the root is listed; links
        // among the released need no repair.
        if (parent && !parent->gameObject().released_) parents.push_back(parent);
        for (Transform* child : object->transform().children_)
            if (!child->gameObject().released_) loose.push_back(child);
    }
    // Done after the walk above, because SetParent changes the child lists it reads.
    for (Transform* child : loose) child->SetParent(nullptr);
    // A parent that lost 100 children is listed 100 times; sorting and removing repeats lets its
    // list be scanned once.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Transform* parent : parents) {
        std::erase_if(parent->children_, [](const Transform* t) { return t->gameObject().released_; });
        parent->TouchChildren();
    }
}

void Scene::Free(const std::vector<GameObject*>& released, const std::vector<Component*>& components) {
    // Must precede the loop that empties the slots, because it reads each component's owner.
    for (Component* c : components) {
        // Its object was released in a later round and takes the component with it.
        if (c->gameObject().released_) continue;
        auto& list = c->gameObject().components_;
        std::erase_if(list, [&](const std::unique_ptr<Component>& own) { return own.get() == c; });
    }
    // The slot is emptied, not erased, so the other objects' indices stay right.
    for (GameObject* object : released) objects_[object->sceneIndex_].reset();
    freeSlots_ += released.size();
    // With 10 slots, 5 free ones give 10 > 10 and nothing moves; the sixth gives 12 > 10 and
    // compacts.
    if (freeSlots_ * 2 > objects_.size()) CompactObjects();
}

// Amortised: runs once half the slots are free, so each destroy pays a constant share.
void Scene::CompactObjects() {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    freeSlots_ = 0;
}

void Scene::NotifyApplicationQuit() {
    ForEachRunningComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::NotifyApplicationPause(bool paused) {
    ForEachRunningComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

// By index: a step may create objects or components.
void Scene::ForEachRunningComponent(const std::function<void(Component&)>& step) {
    for (size_t o = 0; o < objects_.size(); ++o) {
        // Null for a freed slot, which the inner loop's condition then skips.
        GameObject* object = objects_[o].get();
        for (size_t i = 0; object && i < object->components().size(); ++i)
            if (object->components()[i]->running_) step(*object->components()[i]);
    }
}

GameObject* Scene::Find(std::string_view nameOrPath) const { return FindIn(nameOrPath, false); }
GameObject* Scene::FindIncludingInactive(std::string_view nameOrPath) const { return FindIn(nameOrPath, true); }

GameObject* Scene::FindIn(std::string_view path, bool includeInactive) const {
    const size_t slash = path.find('/');
    // "Menu/Panel/Title" splits into "Menu", matched against objects at any depth, and
    // "Panel/Title", looked up below the match. Without a slash the length is npos, which takes
    // the whole string.
    const std::string_view first = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (!object || object->name != first || (!includeInactive && !object->activeInHierarchy())) continue;
        if (slash == std::string_view::npos) return object.get();
        // If the rest of the path is not found here, the search goes on to the next object with
        // the same first name.
        Transform* found = object->transform().Find(path.substr(slash + 1));
        if (found && (includeInactive || found->gameObject().activeInHierarchy())) return &found->gameObject();
    }
    return nullptr;
}

// Roots come in slot order, hidden ones included.
std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object && !object->transform().parent()) roots.push_back(object.get());
    return roots;
}

}  // namespace engine
