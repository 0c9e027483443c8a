#pragma once
// The single owner of the current save record. Before the first frame it makes the file handler, collects
// the participants (the active components that implement IDataPersistence) and loads; on request and at
// quit it gathers their state and saves; a restart deletes the file and loads a fresh record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/FileDataHandler.h"
#include "core/save/GameData.h"
#include "core/save/IDataPersistence.h"
#include "platform/scene/Component.h"

class DataPersistenceManager : public engine::ComponentOf<DataPersistenceManager> {
public:
    // Scene values.
    std::string fileName = "data.game";
    bool useEncryption = true;

    static DataPersistenceManager* instance();

    void NewGame();
    void LoadGame();
    void SaveGame();
    void ClearAllData();
    std::vector<IDataPersistence*> FindALlDataPersistenceObjects() const;

    // Gathers every participant's state into the current record, as a save does, and returns it;
    // nullptr before the first frame.
    const GameData* CollectState();
    const FileDataHandler* dataHandler() const { return dataHandler_.get(); }
    // The path of a participant's own file beside the save ("<save path><suffix>"), which a restart deletes
    // with the save; empty before the first frame.
    std::string CompanionFile(const std::string& suffix);

    void Awake() override;
    void Start() override;

private:
    static engine::Ref<DataPersistenceManager>& registered();

    std::optional<GameData> gameData_;
    struct Participant {
        engine::Ref<engine::Component> component;  // a participant destroyed since start-up is skipped
        IDataPersistence* persistence;
    };
    std::vector<Participant> dataPersistenceObjects;
    std::unique_ptr<FileDataHandler> dataHandler_;
};
