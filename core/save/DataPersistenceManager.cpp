/*
 * Moves the save record between the file handler and the scene's participants. Start makes the
 * handler, gathers the participants and loads; after that LoadGame pushes the record out to them
 * and CollectState pulls their state back into it before a save.
 */
#include "core/save/DataPersistenceManager.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"

engine::Ref<DataPersistenceManager>& DataPersistenceManager::registered() {
    static engine::Ref<DataPersistenceManager> manager;
    return manager;
}

DataPersistenceManager* DataPersistenceManager::instance() { return registered().Get(); }

void DataPersistenceManager::Awake() {
    // A second manager is logged but still takes the first one's place in instance().
    if (registered()) engine::LogError("More than one DataPersistenceManager");
    registered() = engine::Ref<DataPersistenceManager>(this);
}

void DataPersistenceManager::Start() {
    dataHandler_ = std::make_unique<FileDataHandler>(engine::Storage::PersistentDataPath(), fileName, useEncryption);
    dataPersistenceObjects.clear();
    // The component reference is kept beside the interface pointer because only it can tell that
    // the object has since been destroyed.
    for (IDataPersistence* p : FindALlDataPersistenceObjects())
        dataPersistenceObjects.push_back({engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(p)), p});
    LoadGame();
}

void DataPersistenceManager::NewGame() { gameData_.emplace(); }

void DataPersistenceManager::LoadGame() {
    gameData_.reset();
    try {
        gameData_ = dataHandler_->Load();
    } catch (const std::exception& e) {
        engine::LogError(std::string("Game Data doesnt exist. Creating New Game...\n") + e.what());
        gameData_.reset();
    }
    // A missing file and a failed load both end here, so participants always receive a record,
    // with defaults such as money 10 when it is fresh.
    if (!gameData_) NewGame();
    for (Participant& p : dataPersistenceObjects)
        if (p.component) p.persistence->LoadData(*gameData_);
}

const GameData* DataPersistenceManager::CollectState() {
    if (!gameData_) return nullptr;
    for (Participant& p : dataPersistenceObjects)
        if (p.component) p.persistence->SaveData(*gameData_);
    return &*gameData_;
}

void DataPersistenceManager::SaveGame() {
    // Before the first frame nothing is loaded: saving then would write over the player's file.
    if (const GameData* data = CollectState(); data && dataHandler_) dataHandler_->Save(*data);
}

void DataPersistenceManager::ClearAllData() {
    gameData_.reset();
    if (dataHandler_) dataHandler_->ClearAllData();
    // Loading after the deletion finds no save file, so participants are reset to a fresh record
    // at once.
    if (dataHandler_) LoadGame();
}

std::string DataPersistenceManager::CompanionFile(const std::string& suffix) {
    return dataHandler_ ? dataHandler_->CompanionPath(suffix) : std::string();
}

std::vector<IDataPersistence*> DataPersistenceManager::FindALlDataPersistenceObjects() const {
    return scene().FindObjectsOfType<IDataPersistence>();
}
