#pragma once
// The parcels waiting in the room: goods bought in VarUdu and the two fan prizes. Each waiting parcel is a
// record in `packages`, in the order of arrival, shown as a copy of the parcel template under the
// manager's own object; the list is saved and its room objects are made again at every start. Sits on an
// object active at start-up, to take part in saving.
#include <glm/vec3.hpp>
#include <vector>

#include "core/save/IDataPersistence.h"
#include "core/save/Package.h"
#include "platform/scene/Component.h"
#include "videosite/ParcelSender.h"

class DataPersistenceManager;

class PackageManager : public engine::ComponentOf<PackageManager>,
                       public ParcelSender,
                       public IDataPersistence {
public:
    // After the persistence manager's load (100, scene/GameScene.cpp): the restore sees the loaded list.
    static constexpr int kExecutionOrder = 110;  // see platform/FRAME.md
    static constexpr int kFirstPrize = 18;       // 100,000 fans
    static constexpr int kSecondPrize = 19;      // 1,000,000 fans
    static constexpr int kParcelsPerRow = 4;

    // Scene values. The template stays inactive; its copies are shown.
    engine::Ref<engine::GameObject> packagePrefab;  // carries a PackageItem and the tag "Package"
    // Parcels stand in rows from the template's placement, so that each one's prompt can be reached.
    glm::vec3 rowStep{0.65f, 0.0f, 0.0f};
    glm::vec3 columnStep{0.0f, 0.0f, -0.7f};

    // The waiting parcels, in the order of arrival: after a load the save record's own list, shared.
    std::vector<Package>& packages() { return shared_ ? *shared_ : own_; }
    const std::vector<Package>& packages() const { return shared_ ? *shared_ : own_; }

    DataPersistenceManager* dataPersistenceManager = nullptr;  // found at set-up

    // Adds the parcel and saves, unless one with the same packageId waits (then nothing at all).
    void GeneratePackage(const Package& package) override;
    // The room objects of every waiting parcel, in order; saves nothing. Runs once, before the first frame.
    void RecoverPackages();
    void SavePackages();
    bool IsWaiting(int packageId) const;
    // Removes the first waiting record with this ID; its room object is its own to destroy.
    void RemovePackage(int packageId);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;
    void Start() override;

private:
    void ShowParcel(const Package& package);
    int FreePlace() const;
    std::vector<Package> own_;                // until the first load
    std::vector<Package>* shared_ = nullptr;  // the record's list; the record outlives the scene's objects
};
