/*
 * Turns the product files into a list ordered by ID. Files are parsed one by one, the records are
 * sorted, and the IDs are then checked against the expected range. Problems are only logged: an
 * unreadable file is left out, while a record with a bad or repeated ID stays in the list.
 */
#include "shops/ProductCatalogue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonSchema.h"

// Maps the JSON keys to members for FromJson. It has to stand before the first use of FromJson
// with Product; isBought is left out because it is a run-time mark.
template <>
struct engine::json::Fields<Product> {
    static constexpr Field list[] = {
        FieldOf<&Product::productName>("productName"),   FieldOf<&Product::price>("price"),
        FieldOf<&Product::productImage>("productImage"), FieldOf<&Product::description>("description"),
        FieldOf<&Product::productID>("productID"),
    };
};

namespace catalogue {

std::vector<Product> ParseProducts(std::span<const engine::Resources::File> files) {
    std::vector<Product> products;
    for (const engine::Resources::File& file : files) {
        if (!file.name.ends_with(".json")) continue;
        std::string error;
        // One broken file costs only its own product; the loop goes on with the rest.
        if (std::optional<Product> product = engine::json::FromJson<Product>(file.text, &error))
            products.push_back(std::move(*product));
        else
            engine::LogError("Products: cannot read " + file.name + ": " + error);
    }
    return products;
}

void BubbleSort(std::vector<Product>& products) {
    // The order of a bubble sort's passes (equal IDs keep theirs), without its quadratic time.
    std::stable_sort(products.begin(), products.end(),
                     [](const Product& a, const Product& b) { return a.productID < b.productID; });
}

// Returns the number of problems logged. If ID 4 appears twice and 17 is absent, the result is 2:
// one for the repeat and one for the gap.
int CheckProducts(const std::vector<Product>& sorted) {
    int problems = 0;
    auto report = [&problems](const std::string& line) {
        engine::LogError("Products: " + line);
        ++problems;
    };
    std::vector<int> held(kProductCount, 0);
    for (const Product& product : sorted) {
        // The range test guards the index into held in the next branch.
        if (product.productID < 0 || product.productID >= kProductCount)
            report("the record " + product.productName + " carries the product ID " +
                   std::to_string(product.productID) + ", outside 0 to 17");
        else if (++held[product.productID] == 2)
            report("more than one record carries the product ID " + std::to_string(product.productID));
    }
    for (int id = 0; id < kProductCount; ++id)
        if (held[id] == 0) report("no record carries the product ID " + std::to_string(id));
    return problems;
}

std::vector<Product> ReadCatalogue(std::span<const engine::Resources::File> files) {
    std::vector<Product> products = ParseProducts(files);
    BubbleSort(products);
    CheckProducts(products);
    return products;
}

}  // namespace catalogue
