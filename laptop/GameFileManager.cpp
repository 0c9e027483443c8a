/*
 * Gathers the result of the current recording, turns it into a game file with its own ID, and
 * carries the files and the ID counter to and from the save data. Files are looked up and removed
 * by a linear search on the ID.
 */
#include "laptop/GameFileManager.h"

#include <algorithm>
#include <string>

#include "core/save/DataPersistenceManager.h"
#include "core/save/IdCounter.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

void GameFileManager::Awake() { dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>(); }

// Reports of 30, 12 and 45 leave 45; after a reset to 0 a negative amount leaves 0.
void GameFileManager::CurrentScoreChange(int amount) { currentScore = std::max(currentScore, amount); }

void GameFileManager::CreateNewGameFile() {
    // Built before the resets and the counter's advance, which would otherwise wipe its values.
    // With no play reported it carries game number -1 and score 0.
    const GameFile file(fileID, currentGameNum, currentScore);
    currentScore = 0;
    currentGameNum = -1;
    AdvanceCounter(fileID, "GameFileManager", "gameFileID");
    gameFiles.push_back(file);
    // Saving comes last, when the list and the counter already include the new file.
    if (dataPersistenceManager)
        dataPersistenceManager->SaveGame();
    else
        engine::LogError("GameFileManager: no DataPersistenceManager in the scene, game file " +
                         std::to_string(file.fileID) + " is not saved");
}

std::optional<GameFile> GameFileManager::FindGameFileByID(int id) const {
    auto found =
        std::find_if(gameFiles.begin(), gameFiles.end(), [id](const GameFile& f) { return f.fileID == id; });
    if (found == gameFiles.end()) return std::nullopt;
    return *found;
}

void GameFileManager::RemoveGameFileByID(int id) {
    auto found =
        std::find_if(gameFiles.begin(), gameFiles.end(), [id](const GameFile& f) { return f.fileID == id; });
    if (found != gameFiles.end()) gameFiles.erase(found);
}

void GameFileManager::LoadData(GameData& data) {
    gameFiles = data.gameFiles;
    // The list is restored first because the counter is worked out from it as well as from the
    // saved number.
    fileID =
        CounterAbove(data.gameFileID, gameFiles, &GameFile::fileID, "GameFileManager", "gameFileID", "file");
}

void GameFileManager::SaveData(GameData& data) {
    data.gameFiles = gameFiles;
    data.gameFileID = fileID;
}
