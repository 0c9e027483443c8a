#pragma once
// The goods shop's product records as the player's status and the battery use them: their bought marks.
// The goods shop's window component (VarUduControl) derives from it, so that the player and the laptop
// need nothing of the shops; holders keep a scene reference and do nothing while it is unset.
#include "platform/scene/Component.h"

class GoodsShopRecords : public engine::Component {
public:
    // Clears the bought mark of every record.
    virtual void InitializeProducts() = 0;
    // Sets the bought mark of the record with this product ID; an ID without a record changes nothing.
    virtual void ChangeProductBoughtState(int id, bool isBought) = 0;
};
