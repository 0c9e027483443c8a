#pragma once
// A parcel waiting in the room: 0..17 a goods-shop product, 18 and 19 the two fan prizes.
#include <string>

struct Package {
    int packageId = 0;
    std::string packageName;

    Package() = default;
    Package(int id, std::string name) : packageId(id), packageName(std::move(name)) {}
};
