#pragma once
// The laptop desktop's sections of the dump: `windows` (names of the app windows shown, in screen order)
// and `taskbar` (the app IDs of the taskbar's icons, in order).
#include "platform/console/Console.h"

void AddDesktopConsole(engine::Console& console, engine::Application& app);
