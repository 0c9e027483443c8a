#pragma once
// Layers are GameObject::layer (0..31); a mask has bit n set for layer n. The physics queries take one.
#include <cstdint>

namespace engine {

using LayerMask = uint32_t;

constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

}  // namespace engine
