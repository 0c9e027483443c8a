#pragma once
// The recording's and the mini-games' sections of the dump: `recording` (`on`, `currentScore`,
// `currentGameNum`) and `games` (by game window: `active`, `gameStarted`, `score`); each left out while
// the scene has none of what it shows (see docs/console.md).
#include "platform/console/Console.h"

void AddRecordingConsole(engine::Console& console, engine::Application& app);
