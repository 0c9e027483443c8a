/*
 * Keeps the list of waiting parcels and their room objects in step. A new parcel is shown,
 * recorded and saved; at start the loaded list is shown again without being changed. After a load
 * the list is the save record's own, so additions and removals act on that record directly.
 */
#include "shops/PackageManager.h"

#include <algorithm>

#include "core/save/DataPersistenceManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/Scene.h"
#include "shops/PackageItem.h"

namespace {
// The comma expression registers the execution order while statics are initialised, before any
// scene code runs, and then yields true for the constant.
const bool kOrderSet = (engine::ExecutionOrder::Set<PackageManager>(PackageManager::kExecutionOrder), true);
}  // namespace

void PackageManager::Awake() {
    (void)kOrderSet;
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
    if (!packagePrefab) engine::LogError("PackageManager: no parcel template; parcels wait unseen");
}

void PackageManager::Start() { RecoverPackages(); }

bool PackageManager::IsWaiting(int packageId) const {
    const std::vector<Package>& waiting = packages();
    return std::any_of(waiting.begin(), waiting.end(),
                       [packageId](const Package& package) { return package.packageId == packageId; });
}

void PackageManager::GeneratePackage(const Package& package) {
    // IDs are unique among parcels added here, which lets removal go by ID alone.
    if (IsWaiting(package.packageId)) return;
    ShowParcel(package);
    packages().push_back(package);
    SavePackages();
}

void PackageManager::RecoverPackages() {
    // ShowParcel must not add to or remove from the list, since that would invalidate this loop's
    // iterators.
    for (const Package& package : packages()) ShowParcel(package);
}

void PackageManager::SavePackages() {
    if (dataPersistenceManager) dataPersistenceManager->SaveGame();
}

void PackageManager::RemovePackage(int packageId) {
    std::vector<Package>& waiting = packages();
    const auto found = std::find_if(waiting.begin(), waiting.end(), [packageId](const Package& package) {
        return package.packageId == packageId;
    });
    if (found != waiting.end()) waiting.erase(found);
}

// The lowest place that no shown parcel takes, so that a new parcel never stands inside another.
int PackageManager::FreePlace() const {
    // Indexed by place and grown on demand. With places 0, 1 and 3 taken it holds true, true,
    // false, true and the result is 2; with 0 to 2 taken the search reaches the end and gives 3;
    // with no parcels it gives 0.
    std::vector<bool> taken;
    for (const engine::Transform* child : transform().children()) {
        const auto* item = child->gameObject().GetComponent<PackageItem>();
        // A parcel already marked for destruction may still be among the children, but its place
        // counts as free.
        if (!item || child->gameObject().destroyRequested() || item->place < 0) continue;
        if (static_cast<size_t>(item->place) >= taken.size()) taken.resize(item->place + 1, false);
        taken[item->place] = true;
    }
    const auto free = std::find(taken.begin(), taken.end(), false);
    return static_cast<int>(free - taken.begin());
}

void PackageManager::ShowParcel(const Package& package) {
    if (!packagePrefab) return;
    // Chosen before the copy is made, because the copy becomes a child here and would be counted
    // with the place it has from the template.
    const int place = FreePlace();
    engine::GameObject& parcel = scene().Instantiate(*packagePrefab, &transform());
    parcel.name = "Package" + std::to_string(package.packageId);
    // Place 5 with four to a row gives 5 % 4 = 1 row step and 5 / 4 = 1 column step from the
    // template's position.
    parcel.transform().localPosition = packagePrefab->transform().localPosition +
                                       rowStep * static_cast<float>(place % kParcelsPerRow) +
                                       columnStep * static_cast<float>(place / kParcelsPerRow);
    if (auto* item = parcel.GetComponent<PackageItem>()) {
        item->packageId = package.packageId;
        item->packageName = package.packageName;
        item->place = place;
    } else {
        engine::LogError(
            "PackageManager: the parcel template has no PackageItem; the parcel cannot be opened");
    }
    parcel.SetActive(true);
}

void PackageManager::LoadData(GameData& data) { shared_ = &data.packages; }

void PackageManager::SaveData(GameData& data) {
    // When the list is already the one in this record there is nothing to copy; otherwise the
    // record receives a copy.
    if (&packages() != &data.packages) data.packages = packages();
}
