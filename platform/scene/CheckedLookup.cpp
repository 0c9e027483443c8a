/*
 * Wraps child lookups so that a miss logs who asked, what was sought and under which object, then
 * returns null. Callers still have to check the result.
 */
#include "platform/scene/CheckedLookup.h"

#include <string>

#include "platform/base/Log.h"

namespace engine {

namespace {

void LogMiss(std::string_view who, const std::string& what, const GameObject& under) {
    LogError(std::string(who) + ": no " + what + " under \"" + under.name + "\"");
}

}  // namespace

GameObject* FindOrLog(const GameObject& root, std::string_view path, std::string_view who) {
    if (Transform* found = root.transform().Find(path)) return &found->gameObject();
    LogMiss(who, "\"" + std::string(path) + "\"", root);
    return nullptr;
}

GameObject* ChildOrLog(const GameObject& parent, int index, std::string_view who) {
    if (Transform* child = parent.transform().GetChild(index)) return &child->gameObject();
    LogMiss(who, "child " + std::to_string(index), parent);
    return nullptr;
}

// Follows child indices downwards: {1, 0} is the first child of the second child. An empty path
// gives the root itself.
GameObject* ChildPathOrLog(const GameObject& root, std::initializer_list<int> path, std::string_view who) {
    const GameObject* at = &root;
    std::string spelled;
    for (int index : path) {
        // Extended before the lookup, so the message ends at the index that failed: {2, 0, 5}
        // failing at its second step logs "child 2/0".
        spelled += (spelled.empty() ? "" : "/") + std::to_string(index);
        const Transform* child = at->transform().GetChild(index);
        at = child ? &child->gameObject() : nullptr;
        if (!at) break;
    }
    if (at) return const_cast<GameObject*>(at);
    LogMiss(who, "child " + spelled, root);
    return nullptr;
}

}  // namespace engine
