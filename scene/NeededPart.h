#pragma once
// A part that one place hands another (GameScene.h) may be missing: the wiring asks through Needed, which
// logs one error line naming the place, the part and what goes without it, and skips what needed it.
#include <string_view>

void LogMissingPart(std::string_view place, std::string_view name, std::string_view who);

// `part` as given; when it is nullptr, the error line first.
template <class T>
T* Needed(T* part, std::string_view place, std::string_view name, std::string_view who) {
    if (!part) LogMissingPart(place, name, who);
    return part;
}
