#pragma once
// A product of the goods shop, an authored record under the resources folder "Products". Only what the
// player's status reads and writes so far; the shop adds the rest of the record.
#include <cstdint>

struct Product {
    int32_t productID = 0;  // 0..17: the index into PlayerStatus::productsBought
    bool isBought = false;  // run-time only: the shop's card shows it bought; rebuilt after every load
};
