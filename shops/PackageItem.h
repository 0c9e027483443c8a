#pragma once
// A parcel's room object: which parcel it shows, by ID and name (the manager's list grows and shrinks
// under it), and opening it when the player uses it.
#include <string>

#include "platform/scene/Component.h"
#include "player/RoomParcel.h"

class PackageManager;
class PlayerStatus;

class PackageItem : public engine::ComponentOf<PackageItem>, public RoomParcel {
public:
    int packageId = 0;
    std::string packageName;
    int place = 0;  // its place among the parcels' rows

    // Found at set-up: the status by type, the manager on the parent object.
    PlayerStatus* playerStatus = nullptr;
    PackageManager* packageManager = nullptr;

    const std::string& ParcelName() const override { return packageName; }
    // 18 and 19 unlock the prizes, 0 to 17 own the product; any other ID (an edited save) only goes, with
    // an error line. Then the record goes from the list, the game is saved and the object destroyed.
    void CollectPackage() override;

    void Awake() override;
};
