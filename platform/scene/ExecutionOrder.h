#pragma once
// Execution order of component types: lower runs first in every step (Awake, OnEnable, Start, Update);
// equal orders keep creation order. Unset types have order 0. The scene sets these before it is built.
// The orders in use are listed in platform/FRAME.md.
#include <typeindex>

namespace engine {

namespace ExecutionOrder {

void Set(std::type_index type, int order);
int Of(std::type_index type);

template <class T>
void Set(int order) {
    Set(std::type_index(typeid(T)), order);
}

}  // namespace ExecutionOrder
}  // namespace engine
