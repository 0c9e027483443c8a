#pragma once
// The laptop desktop's sections of the dump: `windows` (names of the app windows shown, in screen order)
// `taskbar` (the app IDs of the taskbar's icons, in order), `battery` and `store` (see docs/console.md).
#include "platform/console/Console.h"

void AddDesktopConsole(engine::Console& console, engine::Application& app);
