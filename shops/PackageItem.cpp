/*
 * Opens a parcel in the room: the ID decides whether a prize or a product is handed to
 * PlayerStatus, then the parcel leaves the manager's list and the scene. The manager is taken from
 * the direct parent, so a parcel has to be created under it.
 */
#include "shops/PackageItem.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "player/PlayerStatus.h"
#include "shops/PackageManager.h"

void PackageItem::Awake() {
    playerStatus = scene().FindObjectOfType<PlayerStatus>();
    const engine::Transform* parent = transform().parent();
    packageManager = parent ? parent->gameObject().GetComponent<PackageManager>() : nullptr;
    if (!packageManager)
        engine::LogError("PackageItem: the parcel " + packageName + " stands outside its manager");
}

void PackageItem::CollectPackage() {
    if (packageId == PackageManager::kFirstPrize || packageId == PackageManager::kSecondPrize) {
        // Turns the parcel ID into a prize index: 18 gives 0 and 19 gives 1.
        if (playerStatus) playerStatus->SetPrizeToTrue(packageId - PackageManager::kFirstPrize);
    } else if (packageId >= 0 && packageId < PlayerStatus::kProductCount) {
        if (playerStatus) playerStatus->CollectedProduct(packageId);
    } else {
        engine::LogError("PackageItem: the parcel " + packageName + " holds the unknown ID " +
                         std::to_string(packageId) + "; it is removed unopened");
    }
    if (packageManager) {
        // The record must go before the save, or the opened parcel would be stored as still
        // waiting.
        packageManager->RemovePackage(packageId);
        packageManager->SavePackages();
    }
    scene().Destroy(gameObject());
}
