#pragma once
// A scene: owns its GameObjects and runs their components' steps. The order of one Step, and when
// structure changes (creation, destruction, reparenting) take effect, are in platform/FRAME.md.
// Costs: a frame's updates visit only components whose type has an Update of its own (the others leave the
// list after their first frame); a destroy costs its own subtree, plus one pass over the update list in a
// frame that destroys anything.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();  // tears down every object (OnDisable, OnDestroy) if the scene was started
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies `original` with all its children and components under `parent`. Refs held inside the copy that
    // named objects or components of the original's subtree name their counterparts in the copy (CopyPass.h).
    GameObject& Instantiate(const GameObject& original, Transform* parent);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Runs Awake and OnEnable of every active component: the scene is loaded. Until then building the
    // scene calls nothing.
    void Start();
    bool started() const { return started_; }
    void Step(double elapsedSeconds);
    void NotifyApplicationQuit();
    void NotifyApplicationPause(bool paused);

    // Lookups in creation order. Find and FindObjectOfType see active objects only.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    std::vector<GameObject*> Roots() const;
    size_t objectCount() const { return objects_.size() - freeSlots_; }

    // Runs `step` in every later Step, after routines and delayed calls and before destroys take effect, in
    // the order added: a module's own pass over the scene (the 2D physics step). Kept for the scene's life.
    void AddLateStep(std::function<void()> step);

    // State that a module keeps for each scene (a registry), made on first use, gone with the scene.
    template <class T>
    T& State() const;

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        Component* owner;
        Routine routine;
        bool cancelled = false;
    };
    struct DelayedCall {
        Ref<Component> owner;
        double at;
        std::function<void()> call;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    void OnAttached(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunRoutinesAndDelayedCalls();
    void RunLateSteps();
    void ApplyDestroys();
    void TearDown(Component& component);
    void TearDown(GameObject& object, std::vector<GameObject*>& released);
    void DropReleasedComponents();
    void Unlink(const std::vector<GameObject*>& released);
    void Free(const std::vector<GameObject*>& released, const std::vector<Component*>& components);
    void CompactObjects();
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void AddDelayedCall(Component& owner, std::function<void()> call, float seconds);
    void CancelDelayedCalls(const Component& owner);
    void ForEachRunningComponent(const std::function<void(Component&)>& step);
    GameObject* FindIn(std::string_view path, bool includeInactive) const;
    void CopyInto(const GameObject& original, GameObject& copy, CopyPass& pass);
    void CopyComponent(const Component& original, GameObject& copy, CopyPass& pass);

    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; a destroyed object leaves a free slot
    size_t freeSlots_ = 0;
    std::vector<Component*> updateOrder_;  // sorted by (execution order, creation order)
    std::vector<Component*> added_;        // attached since the update order was last built
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::deque<std::function<void()>> lateSteps_;  // a deque: one may be added while another runs
    uint64_t nextSerial_ = 1;
    bool started_ = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (const auto& object : objects_) {
        if (!object || !object->activeInHierarchy()) continue;
        if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T& Scene::State() const {
    std::shared_ptr<void>& state = states_[std::type_index(typeid(T))];
    if (!state) state = std::make_shared<T>();
    return *static_cast<T*>(state.get());
}

}  // namespace engine
