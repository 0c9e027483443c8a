#pragma once
// The game's console commands (save, restart) and its sections of the dump (save, gameOver, panels, cues).
#include "platform/console/Console.h"

void AddGameConsole(engine::Console& console, engine::Application& app);
