/*
 * Logs a missing part, e.g. "Scene: HUDCanvas has no Joystick, the player's movement goes without
 * it".
 */
#include "scene/NeededPart.h"

#include <string>

#include "platform/base/Log.h"

void LogMissingPart(std::string_view place, std::string_view name, std::string_view who) {
    engine::LogError("Scene: " + std::string(place) + " has no " + std::string(name) + ", " +
                     std::string(who) + " goes without it");
}
