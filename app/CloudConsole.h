#pragma once
// The clouds and the scene cameras on the console: `camera NAME`, `bake [NAME]`, and the dump's `clouds`
// and `camera` sections.
#include "platform/app/Application.h"
#include "platform/console/Console.h"

void AddCloudConsole(engine::Console& console, engine::Application& app);
