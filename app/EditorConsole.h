#pragma once
// The editor's section of the dump: `editor` (`state`, `currentFileID`, `infoPanel` with `active` and
// `text`, `percentage`, `sources` with `type`, `lane`, `x`, `y` and `active`); left out while the scene
// has no editor (see docs/console.md).
#include "platform/console/Console.h"

void AddEditorConsole(engine::Console& console, engine::Application& app);
