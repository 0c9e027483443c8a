#pragma once
// Layers and tags of the house and the yard. The player's ground probe looks at kGroundLayer (and
// kDefaultLayer: furniture one can stand on); the interaction ray at kInteractableLayer only.
#include "platform/physics/Physics.h"

namespace house {

constexpr int kDefaultLayer = 0;
constexpr int kGroundLayer = 6;        // floors, the yard's ground, steps
constexpr int kInteractableLayer = 7;  // what the player can use: laptop, bike, beds, fridge, food, parcels

constexpr engine::LayerMask kGroundMask = engine::LayerBit(kGroundLayer) | engine::LayerBit(kDefaultLayer);
constexpr engine::LayerMask kInteractableMask = engine::LayerBit(kInteractableLayer);

}  // namespace house
