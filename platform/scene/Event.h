#pragma once
// What a control does when it is clicked, changes value or ends an edit: a list of listeners, each of them
// data (the object or component it acts on, held by a Ref, and the operation with any fixed arguments), so
// that a copy of a template acts on the copy's own objects. A listener whose target is gone is skipped.
//
// A function object may listen too (a static function such as InputManager::PointerDown, or a test's
// recorder). It is copied as it is, not remapped: it must not capture scene objects.
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

template <class... Args>
class Event {
public:
    // On Invoke, calls target.operation(args...). Target is a GameObject or a component.
    template <class Target, class Owner>
        requires std::derived_from<Target, Owner>
    void AddListener(Target& target, void (Owner::*operation)(Args...)) {
        AddTargeted(target, [operation](Owner& t, Args... args) { (t.*operation)(args...); });
    }
    // On Invoke, calls target.operation(values...), leaving out the event's arguments
    // (GameObject::SetActive with false).
    template <class Target, class Owner, class... Params, class... Values>
        requires std::derived_from<Target, Owner> && (sizeof...(Values) > 0) &&
                 (sizeof...(Params) == sizeof...(Values))
    void AddListener(Target& target, void (Owner::*operation)(Params...), Values... values) {
        AddTargeted(target, [operation, values...](Owner& t, Args...) { (t.*operation)(values...); });
    }
    // On Invoke, calls function(args...).
    template <class Function>
        requires std::invocable<Function&, Args...>
    void AddListener(Function function) {
        auto call = [function](void*, Args... args) { function(args...); };
        listeners_.push_back({Listener::Kind::None, {}, {}, call});
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Calls the listeners in the order they were added. A listener may change this event's list (a list
    // item rebinding itself): the call goes through the list as it was.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) listener.Call(args...);
    }

private:
    struct Listener {
        enum class Kind { None, Object, Component };
        Kind kind;
        Ref<GameObject> object;
        Ref<engine::Component> component;
        // Holds the operation and fixed arguments only; gets the target, null for Kind::None.
        std::function<void(void* target, Args...)> operation;

        void Call(Args... args) const {
            void* target = nullptr;
            if (kind == Kind::Object) target = object.Get();
            if (kind == Kind::Component) target = component.Get();
            if (kind != Kind::None && !target) return;
            operation(target, args...);
        }
    };

    template <class Target, class Operation>
    void AddTargeted(Target& target, Operation operation) {
        if constexpr (std::is_base_of_v<engine::Component, Target>) {
            auto call = [operation](void* t, Args... args) {
                operation(*static_cast<Target*>(static_cast<engine::Component*>(t)), args...);
            };
            listeners_.push_back({Listener::Kind::Component, {}, Ref<engine::Component>(&target), call});
        } else {
            static_assert(std::is_same_v<Target, GameObject>, "a listener acts on a GameObject or a component");
            auto call = [operation](void* t, Args... args) { operation(*static_cast<GameObject*>(t), args...); };
            listeners_.push_back({Listener::Kind::Object, Ref<GameObject>(&target), {}, call});
        }
    }

    std::vector<Listener> listeners_;
};

}  // namespace engine
