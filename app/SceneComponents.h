#pragma once
// Components of a type anywhere in the scene, shown or hidden, for the dump: a closed window's state is
// still what the player finds on opening it. Walks the whole hierarchy; cost grows with the object count.
#include <vector>

#include "platform/scene/Scene.h"

template <class T>
void CollectComponents(const engine::GameObject& object, std::vector<T*>& found) {
    if (object.destroyRequested()) return;
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const engine::Transform* child : object.transform().children())
        CollectComponents(child->gameObject(), found);
}

// In hierarchy order: roots in creation order, each followed by its children.
template <class T>
std::vector<T*> ComponentsIncludingInactive(const engine::Scene& scene) {
    std::vector<T*> found;
    for (const engine::GameObject* root : scene.Roots()) CollectComponents(*root, found);
    return found;
}

template <class T>
T* FirstIncludingInactive(const engine::Scene& scene) {
    const std::vector<T*> found = ComponentsIncludingInactive<T>(scene);
    return found.empty() ? nullptr : found.front();
}
