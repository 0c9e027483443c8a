#include <algorithm>

#include "platform/window/SdlInput.h"

// Both window backends number fingers alike: the smallest number from 1 that no finger down now has.
namespace engine {

int SdlInput::FingerNumber(long long backendFinger, bool allocate) {
    auto it = fingers_.find(backendFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int number = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& entry) { return entry.second == number; }))
        ++number;
    fingers_[backendFinger] = number;
    return number;
}

}  // namespace engine
