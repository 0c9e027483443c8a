#pragma once
// Lookups by path or child index that may come up empty: each miss is one error line naming what is
// missing, under which object and who asked, and the caller gets nullptr to skip what needed it.
#include <initializer_list>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace engine {

// The object at `path` (names joined by '/') under `root`, hidden ones included.
GameObject* FindOrLog(const GameObject& root, std::string_view path, std::string_view who);
// Child `index` of `parent`; any index outside the children is a miss.
GameObject* ChildOrLog(const GameObject& parent, int index, std::string_view who);
// The object reached from `root` by child indices in turn (a template's structure): {1, 0} is child 0 of
// child 1. A miss names the whole path ("child 1/0").
GameObject* ChildPathOrLog(const GameObject& root, std::initializer_list<int> path, std::string_view who);

}  // namespace engine
