#pragma once
// The five game slots of PlayerStatus::gamesBought and the app IDs of the games they stand for. The store
// sets a slot when it sells the app; the restore step reads the slots back in slot order.
#include <array>

inline constexpr int kGameSlotCount = 5;
inline constexpr std::array<int, kGameSlotCount> kGameSlotApps{0, 6, 7, 9, 8};

// The slot of a game app, or -1 for an app that has none.
constexpr int GameSlotOf(int appID) {
    for (int slot = 0; slot < kGameSlotCount; ++slot)
        if (kGameSlotApps[slot] == appID) return slot;
    return -1;
}
