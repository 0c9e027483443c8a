#pragma once
// The save record: everything that outlives a run of the game. Member order is the order of the
// members in the save file. A default-constructed record is a fresh game.
#include <string>
#include <vector>

#include "core/save/GameFile.h"
#include "core/save/Package.h"
#include "core/save/RawVideo.h"
#include "core/save/Video.h"

struct GameData {
    int money = 10;
    std::vector<bool> productsBought = std::vector<bool>(18, false);
    std::vector<bool> gamesBought = std::vector<bool>(5, false);
    std::vector<bool> prizesUnlocked = std::vector<bool>(2, false);
    std::vector<bool> outdoorFoodEaten = std::vector<bool>(7, false);
    std::string upName = "nullName";  // "nullName": no uploader name chosen yet
    std::vector<Video> videos;        // oldest first
    std::vector<Package> packages;
    int days = 0;
    int fansCount = 0;
    int incomeSoFar = 0;
    std::vector<GameFile> gameFiles;
    std::vector<RawVideo> rawVideos;
    int gameFileID = 0;
    int rawVideoID = 0;
    float currentHunger = 100.0f;
    float currentStamina = 100.0f;
    float currentPower = 100.0f;
    int videoID = 0;
};
