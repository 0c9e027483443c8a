#pragma once
// The player's console commands (teleport, aim, joystick, sit, stand) and its section of the dump
// (player).
#include "platform/console/Console.h"

void AddPlayerConsole(engine::Console& console, engine::Application& app);
