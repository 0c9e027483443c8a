#pragma once
#include <algorithm>

namespace engine {

// Volumes are 0..1; anything else, NaN included, is brought into range.
inline float sanitizeVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

}  // namespace engine
