#pragma once
// The goods shop's catalogue: the product records read from their texts, sorted by productID and checked
// against the IDs 0..17. Reading works on texts, not on the resources folder, so that any bytes can be fed
// to it.
#include <span>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"
#include "shops/Product.h"

namespace catalogue {

constexpr std::string_view kResourcePath = "Products";
constexpr int kProductCount = 18;  // the IDs 0 to 17

// Every ".json" file of `files` that is a valid record, in the files' order; one error line for each
// other ".json" file.
std::vector<Product> ParseProducts(std::span<const engine::Resources::File> files);
// Sorts by ascending productID; equal IDs keep their order.
void BubbleSort(std::vector<Product>& products);
// One error line for each ID of 0..17 without a record, each ID held by more than one record and each
// record whose ID is outside 0..17. `sorted` is in ID order. Returns the number of lines.
int CheckProducts(const std::vector<Product>& sorted);
// The three steps on the files' texts: the checked catalogue.
std::vector<Product> ReadCatalogue(std::span<const engine::Resources::File> files);

}  // namespace catalogue
