/*
 * Turns an app ID into an owned-games entry and a desktop icon by copying two templates under
 * panels found by child position. Purchase and restore share MakeEntryAndIcon; the purchase also
 * sets the game slot, while the restore first looks for missing panels and hides the window at the
 * end. Each call adds new copies, even for an ID handled before.
 */
#include "shops/RirazControl.h"

#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "player/GameSlots.h"
#include "player/PlayerStatus.h"
#include "shops/MyGamesDisplay.h"

namespace {

// A null parent gives null, so calls can be nested and a gap at the outer step passes through the
// inner one.
engine::GameObject* ChildAt(const engine::GameObject* parent, int index) {
    const engine::Transform* child = parent ? parent->transform().GetChild(index) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

// A shown copy of `prefab` under `parent`, named after the template and the app ("GameIcon9").
engine::GameObject& ShownCopy(engine::GameObject& prefab, engine::GameObject& parent, int gameID) {
    engine::GameObject& copy = prefab.scene().Instantiate(prefab, &parent.transform());
    copy.name = prefab.name + std::to_string(gameID);
    copy.SetActive(true);
    return copy;
}

}  // namespace

void RirazControl::Start() { FindParents(); }

void RirazControl::FindParents() {
    canvas = scene().Find("ScreenCanvas");
    myGamesPanel = ChildAt(ChildAt(&gameObject(), kListHolderChild), kListChild);
    iconPanel = ChildAt(ChildAt(canvas.Get(), kDesktopChild), kIconsChild);
    if (!myGamesPanel) engine::LogError("RirazControl: the window has no owned-games list");
    if (!iconPanel) engine::LogError("RirazControl: no desktop icons under \"ScreenCanvas\"");
}

void RirazControl::PurchaseGame(int gameID) {
    MakeEntryAndIcon(gameID);
    if (const int slot = GameSlotOf(gameID); slot >= 0) PlayerStatus::gamesBought[slot] = true;
}

void RirazControl::AddBoughtGames(int gameID) {
    if (gameID == -1) {
        engine::LogError("gameid is -1");
    } else {
        // Start may not have run yet; without the panels MakeEntryAndIcon would make no copies and
        // log nothing.
        if (!myGamesPanel || !iconPanel) FindParents();
        MakeEntryAndIcon(gameID);
    }
    // Reached for -1 as well, so the window closes either way.
    gameObject().SetActive(false);
}

void RirazControl::MakeEntryAndIcon(int gameID) {
    const App* app = Apps::Get(gameID);
    if (!app) {
        engine::LogError("RirazControl: no app with the ID " + std::to_string(gameID));
        return;
    }
    // Entry and icon are independent: a missing template or panel drops only its own copy.
    if (myGamePrefab && myGamesPanel) {
        engine::GameObject& entry = ShownCopy(*myGamePrefab, *myGamesPanel, gameID);
        if (auto* display = entry.GetComponent<MyGamesDisplay>()) {
            // The entry keeps its own copy of the record, which must be set before UpdateInfo.
            display->app = *app;
            display->UpdateInfo();
        }
    }
    if (iconPrefab && iconPanel) {
        engine::GameObject& icon = ShownCopy(*iconPrefab, *iconPanel, gameID);
        if (auto* display = icon.GetComponent<IconDisplay>()) {
            display->app = *app;
            display->UpdateInfo();
        }
    }
}
