#pragma once
// The console of the whole game: the engine's commands and dump, and every part of the game's commands
// and dump sections (game control, the desktop, the player, the recording and the mini-games). The game binary, its tests and its
// benchmarks all drive the game through this one set.
#include <memory>

#include "platform/console/Console.h"

// frameSeconds: the fixed step of the console's frames.
std::unique_ptr<engine::Console> MakeGameConsole(engine::Application& app, double frameSeconds);
