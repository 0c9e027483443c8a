#pragma once
// Who turns a fan prize into a parcel in the room (the parcel manager, with the goods). Adds nothing while
// a parcel with the same packageId waits.
#include "core/save/Package.h"

class ParcelSender {
public:
    virtual ~ParcelSender() = default;
    virtual void GeneratePackage(const Package& package) = 0;
};
