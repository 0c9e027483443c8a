// The product catalogue read from texts: its order and its checks, and the catalogue the game ships.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/storage/Storage.h"
#include "shops/ProductCatalogue.h"

namespace {

// Builds product records as JSON texts in memory, passes them to the catalogue reader and compares
// the error lines it logs with the expected ones. The sort is checked on its own with repeated
// IDs, and the packaged records are loaded last to check their count, IDs, texts and prices. The
// log is shared by the tests, so it is cleared before each read whose errors are examined.
engine::Resources::File Record(int id, const std::string& name = "物品") {
    return {name + std::to_string(id) + ".json",
            "{\"productName\": \"" + name + "\", \"price\": 5, \"productID\": " + std::to_string(id) + "}"};
}

// Gives one good record for each catalogue ID except those in left, then appends more, so a
// repeated or stray record comes after the regular ones.
std::vector<engine::Resources::File> AllBut(std::initializer_list<int> left,
                                            std::vector<engine::Resources::File> more) {
    std::vector<engine::Resources::File> files;
    for (int id = 0; id < catalogue::kProductCount; ++id)
        if (std::find(left.begin(), left.end(), id) == left.end()) files.push_back(Record(id));
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::LogLines())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

TEST(CatalogueTest, EachMissingRepeatedOrStrayIdIsOneErrorLine) {
    struct Case {
        const char* what;
        std::vector<engine::Resources::File> files;
        std::vector<std::string> errors;
    };
    // Stray records are reported in ID order, not file order: 18 is handed over before -1, yet -1
    // is expected first. A broken record costs two lines, one for the unreadable file and one for
    // the ID it leaves missing, while notes.txt adds none.
    const Case cases[] = {
        {"complete", AllBut({}, {}), {}},
        {"6 missing", AllBut({6}, {}), {"Products: no record carries the product ID 6"}},
        {"4 twice",
         AllBut({}, {Record(4, "冰箱")}),
         {"Products: more than one record carries the product ID 4"}},
        {"a stray 18 and -1",
         AllBut({}, {Record(18), Record(-1)}),
         {"Products: the record 物品 carries the product ID -1, outside 0 to 17",
          "Products: the record 物品 carries the product ID 18, outside 0 to 17"}},
        {"a broken file for 3",
         AllBut({3}, {{"03.json", "{\"productID\": \"three\""}, {"notes.txt", "not a record"}}),
         {"Products: cannot read 03.json", "Products: no record carries the product ID 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ClearLog();
        catalogue::ReadCatalogue(c.files);
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), c.errors.size());
        // Only the start of each line is compared, so a line may go on with further detail after
        // the expected text. The size check above keeps both indexes in range.
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
    }
}

TEST(CatalogueTest, SortingByIdKeepsTheOrderOfEqualIds) {
    std::vector<Product> products{
        {"c", 0, "", "", 2}, {"a", 0, "", "", 1}, {"b1", 0, "", "", 0}, {"b2", 0, "", "", 0}};
    // b1 and b2 both have ID 0 and must keep their given order; a sort that swapped equal
    // neighbours would put b2 first.
    catalogue::BubbleSort(products);
    std::vector<std::string> names;
    for (const Product& product : products) names.push_back(product.productName);
    EXPECT_EQ(names, (std::vector<std::string>{"b1", "b2", "a", "c"}));
}

// What the first days' income buys: the fridge by about day 30, food for pocket money, the solar panel last.
TEST(CatalogueTest, TheShippedCatalogueHoldsEveryProductPricedForTheFirstDays) {
    engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
    engine::ClearLog();
    const std::vector<Product> products =
        catalogue::ReadCatalogue(engine::Resources::LoadAll(catalogue::kResourcePath));
    EXPECT_TRUE(Errors().empty());
    // This must stop the test on a mismatch, because the loop and the fridge check below index the
    // list directly by ID.
    ASSERT_EQ(products.size(), 18u);
    for (int id = 0; id < 18; ++id) {
        const Product& product = products[id];
        EXPECT_EQ(product.productID, id);
        EXPECT_EQ(product.productImage, "product_" + std::to_string(id));
        EXPECT_FALSE(product.productName.empty() || product.description.empty());
        // Product 12 must cost strictly more than every other product, so it is left out of the
        // comparison with itself.
        if (id != 12) EXPECT_LT(product.price, products[12].price) << id;
        // Food has IDs 5 to 9 and 15 to 17. A price of exactly 10 is allowed on both sides of the
        // split.
        const bool food = (id >= 5 && id <= 9) || (id >= 15 && id <= 17);
        if (food)
            EXPECT_TRUE(product.price >= 2 && product.price <= 10) << id;
        else
            EXPECT_GE(product.price, 10) << id;
    }
    EXPECT_LE(products[4].price, 60);
}

}  // namespace
