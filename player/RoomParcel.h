#pragma once
// A parcel waiting in the room as the interaction uses it: its name for the prompt, and opening it. The
// parcels' room component (PackageItem) implements it, so that the player needs nothing of the shops.
#include <string>

class RoomParcel {
public:
    virtual ~RoomParcel() = default;
    virtual const std::string& ParcelName() const = 0;
    // What the parcel holds becomes owned (a product) or unlocked (a prize); the parcel goes.
    virtual void CollectPackage() = 0;
};
