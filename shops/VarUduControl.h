#pragma once
// The goods shop as the player's status and the battery use it: the product records by ID and their
// bought marks. The shop's window component implements it; holders keep a scene reference and do nothing
// while it is unset.
#include "platform/scene/Component.h"
#include "shops/Product.h"

class VarUduControl : public engine::Component {
public:
    // The first record with this ID, or nullptr.
    virtual Product* FindProductByID(int id) = 0;
    // Clears isBought on every record.
    virtual void InitializeProducts() = 0;
    // Sets isBought of the record with this ID; an ID without a record changes nothing.
    virtual void ChangeProductBoughtState(int id, bool isBought) = 0;
};
