/*
 * Builds the console with its fixed frame step, lets each group add its commands and dump
 * sections, and hands ownership to the caller. Callbacks keep references to the application, so it
 * must outlive the console.
 */
#include "app/GameConsoles.h"

#include "app/CloudConsole.h"
#include "app/DesktopConsole.h"
#include "app/EditorConsole.h"
#include "app/GameConsole.h"
#include "app/PlayerConsole.h"
#include "app/RecordingConsole.h"
#include "app/SiteConsole.h"
#include "app/ShopConsole.h"

std::unique_ptr<engine::Console> MakeGameConsole(engine::Application& app, double frameSeconds) {
    auto console = std::make_unique<engine::Console>(app, frameSeconds);
    AddGameConsole(*console, app);
    AddDesktopConsole(*console, app);
    AddPlayerConsole(*console, app);
    AddRecordingConsole(*console, app);
    AddEditorConsole(*console, app);
    AddSiteConsole(*console, app);
    AddShopConsole(*console, app);
    AddCloudConsole(*console, app);
    return console;
}
