#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components. Created and owned by a Scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const LifetimeToken& lifetime() const { return life_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Scene* scene_;
    LifetimeToken life_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool released_ = false;  // torn down; its memory goes at the end of the frame's destroys
    size_t sceneIndex_ = 0;  // its slot in the scene's list of objects
};

// The component T on the object's child at `index` (widgets found by child index, as a copied template
// must not point into its original); nullptr without that child or component.
template <class T>
T* ChildComponent(const GameObject& object, int index) {
    const Transform* child = object.transform().GetChild(index);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// Shows or hides the object a scene value holds; nothing when it holds none (a part the scene left out).
inline void SetActiveIfAny(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace engine
