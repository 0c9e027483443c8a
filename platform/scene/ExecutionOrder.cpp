/*
 * Keeps one table for all scenes from component type to order; a scene reads it as a component is
 * attached, so a later Set leaves that component's order unchanged.
 */
#include "platform/scene/ExecutionOrder.h"

#include <unordered_map>

namespace engine::ExecutionOrder {
namespace {

std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    return orders;
}

}  // namespace

void Set(std::type_index type, int order) { Orders()[type] = order; }

int Of(std::type_index type) {
    auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}

}  // namespace engine::ExecutionOrder
