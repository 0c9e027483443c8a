/*
 * Builds the order in two passes over one buffer, with a linear search that keeps a child from
 * appearing twice.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

std::span<Transform* const> DrawOrder::Children() const {
    const auto listed = [this](const Transform* child) {
        return std::find(order_.begin(), order_.end(), child) != order_.end();
    };
    order_.clear();
    for (const Ref<GameObject>& first : beneath) {
        GameObject* object = first.Get();
        // Passes over empty references, objects with another parent and repeats in the list.
        if (object && object->transform().parent() == &transform() && !listed(&object->transform()))
            order_.push_back(&object->transform());
    }
    for (Transform* child : transform().children())
        if (!listed(child)) order_.push_back(child);
    return order_;
}

}  // namespace engine
