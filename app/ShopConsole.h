#pragma once
// The goods shop's, the parcels' and the food's dump sections, and what of the bought goods the room shows.
#include "platform/app/Application.h"
#include "platform/console/Console.h"

void AddShopConsole(engine::Console& console, engine::Application& app);
