#pragma once
// One product of the goods shop, an authored record: a JSON file under the resources folder "Products".
#include <cstdint>
#include <string>

struct Product {
    std::string productName;   // shown on the card; becomes the name of the product's parcel
    int32_t price = 0;         // in the game's money
    std::string productImage;  // sprite name of the card's picture
    std::string description;
    int32_t productID = 0;  // 0..17: the index into PlayerStatus::productsBought and the room's objects
    // Run-time mark, not saved: the card shows the product as bought and refuses it. Rebuilt 0.2 s after
    // every start from ownership and the waiting parcels.
    bool isBought = false;
};
