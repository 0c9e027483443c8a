#pragma once
// The game store as the player's restore step uses it: puts an owned game back into the store's
// owned-games list and onto the desktop. The store's window component implements it, so that the player
// needs nothing of the shops.
class GameStoreRestore {
public:
    virtual ~GameStoreRestore() = default;
    // The entry and the desktop icon of the game with this app ID; -1 makes nothing.
    virtual void AddBoughtGames(int gameID) = 0;
};
