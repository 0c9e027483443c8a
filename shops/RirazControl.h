#pragma once
// The game store's window (Riraz): makes the owned-games entry and the desktop icon of a bought game, sets
// its game slot, and rebuilds entries and icons for the restore step after a load.
#include "platform/scene/Component.h"
#include "player/GameStoreRestore.h"

class RirazControl : public engine::ComponentOf<RirazControl>, public GameStoreRestore {
public:
    // Window layout: the owned-games list is the second child of the window's fifth child; the desktop
    // icons are the third child of the screen canvas's first child (the desktop).
    static constexpr int kListHolderChild = 4;
    static constexpr int kListChild = 1;
    static constexpr int kDesktopChild = 0;
    static constexpr int kIconsChild = 2;

    // Scene values: the two templates stay inactive; their copies are shown.
    engine::Ref<engine::GameObject> iconPrefab;    // a desktop icon, carrying IconDisplay
    engine::Ref<engine::GameObject> myGamePrefab;  // an owned-games entry, carrying MyGamesDisplay

    // Found at set-up, or at the first restore if that comes earlier.
    engine::Ref<engine::GameObject> myGamesPanel;
    engine::Ref<engine::GameObject> canvas;  // "ScreenCanvas"
    engine::Ref<engine::GameObject> iconPanel;

    // After payment: the entry, the icon, and the slot of a game app (an app without one sets nothing).
    void PurchaseGame(int gameID);
    // Restore step: the entry and the icon only, then the window closes; -1 makes nothing.
    void AddBoughtGames(int gameID) override;

    void Start() override;

private:
    void FindParents();
    void MakeEntryAndIcon(int gameID);
};
