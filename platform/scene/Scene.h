#pragma once
// A scene: owns its GameObjects and runs their components' steps. The order of one Step, and when
// structure changes (creation, destruction, reparenting) take effect, are in platform/FRAME.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    size_t objectCount() const { return objects_.size(); }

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
    void ApplyDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Release(GameObject& object);
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void AddDelayedCall(Component& owner, std::function<void()> call, float seconds);
    void CancelDelayedCalls(const Component& owner);
    GameObject* FindIn(std::string_view path, bool includeInactive) const;
    void CopyInto(const GameObject& original, GameObject& copy, CopyPass& pass);
    void CopyComponent(const Component& original, GameObject& copy, CopyPass& pass);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateOrder_;  // sorted by (execution order, creation order)
    std::vector<Component*> added_;        // attached since the update order was last built
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> delayedCalls_;
    uint64_t nextSerial_ = 1;
    bool started_ = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy()) continue;
        if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& c : object->components())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

}  // namespace engine
