#pragma once
// The player's console commands (teleport, aim, joystick, sit, stand) and its sections of the dump
// (player, vitals).
#include "platform/console/Console.h"

void AddPlayerConsole(engine::Console& console, engine::Application& app);
