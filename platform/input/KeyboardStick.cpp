/*
 * Turns one static held flag per direction into a deflection, computed afresh on each call; a flag
 * stays set until SetHeld or Reset clears it.
 */
#include "platform/input/KeyboardStick.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>

namespace engine {

bool KeyboardStick::held_[static_cast<int>(Direction::Count)] = {};

glm::vec2 KeyboardStick::Deflection() {
    auto held = [](Direction d) { return held_[static_cast<int>(d)] ? 1.0f : 0.0f; };
    const glm::vec2 raw{held(Direction::Right) - held(Direction::Left),
                        held(Direction::Up) - held(Direction::Down)};
    const float length = glm::length(raw);
    // Right and Up give (1, 1) / 1.414, about (0.71, 0.71); a zero vector is never divided.
    return length > 1.0f ? raw / length : raw;
}

void KeyboardStick::SetHeld(Direction direction, bool held) { held_[static_cast<int>(direction)] = held; }

void KeyboardStick::Reset() { std::fill(std::begin(held_), std::end(held_), false); }

}  // namespace engine
