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

}  // namespace engine
