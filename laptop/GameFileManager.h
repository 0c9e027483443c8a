#pragma once
// The game files not yet edited, the counter that names the next one, and the running result of the
// current recording: every mini-game reports the end of each play here, recording or not, and switching
// recording off turns what was reported since the last switch-off into a game file and saves the game.
#include <optional>
#include <vector>

#include "core/save/GameFile.h"
#include "core/save/IDataPersistence.h"
#include "platform/scene/Component.h"

class DataPersistenceManager;

class GameFileManager : public engine::ComponentOf<GameFileManager>, public IDataPersistence {
public:
    std::vector<GameFile> gameFiles;  // in the order of making
    int fileID = 0;                   // the next file's ID; only grows, so IDs are never reused
    int currentScore = 0;             // best score reported since the last switch-off; not saved
    int currentGameNum = -1;          // game number of the last play reported since then; not saved

    // Found at set-up.
    DataPersistenceManager* dataPersistenceManager = nullptr;

    // Raises currentScore to `amount`; an equal or lower amount changes nothing.
    void CurrentScoreChange(int amount);
    // Appends a file of the running result, clears the result, and saves the game.
    void CreateNewGameFile();
    // A copy of the first file with this ID, or none: holders keep the ID, never a pointer into the list.
    std::optional<GameFile> FindGameFileByID(int id) const;
    // Removes the first file with this ID, if any. Does not save.
    void RemoveGameFileByID(int id);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;

private:
};
