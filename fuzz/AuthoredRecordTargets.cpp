// The authored records the game reads at set-up: an app record, the preset comments' text and the goods
// shop's product records.
#include <algorithm>
#include <string>
#include <vector>

#include "core/save/Video.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameStatics.h"
#include "laptop/Apps.h"
#include "shops/ProductCatalogue.h"
#include "videosite/Comments.h"

void FuzzAppRecord(std::string_view input) {
    fuzz::ResetGameStatics();
    std::string error;
    const std::optional<App> app = Apps::Parse(input, &error);
    FuzzExpect(app.has_value() != !error.empty(), "a record refused without a reason, or read with one");
    if (!app) return;
    // The records are looked up by ID, whatever IDs the files hold.
    Apps::apps = {*app, *app};
    Apps::BubbleSort();
    FuzzExpect(Apps::Get(app->appID) != nullptr, "a loaded app is not found by its ID");
}

void FuzzPresetComments(std::string_view input) {
    fuzz::ResetGameStatics();
    Comments::commentsPresets.clear();
    Comments::AppendPresets(input);
    const size_t lines = input.empty() ? 0 : std::count(input.begin(), input.end(), '\n') + 1;
    FuzzExpect(Comments::commentsPresets.size() == lines, "the presets are not the text's lines");
    Video video;
    for (int i = 0; i < 3; ++i) video.GenerateComment();
    FuzzExpect(video.comments.size() == (lines == 0 ? 0u : 3u),
               "a comment drawn from no presets, or none from some");
}

// The records, one file each, separated by NUL bytes (which no record text holds).
void FuzzProductRecords(std::string_view input) {
    fuzz::ResetGameStatics();
    std::vector<engine::Resources::File> files;
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        files.push_back(
            {std::to_string(files.size()) + ".json", std::string(input.substr(start, end - start))});
        start = end + 1;
    }
    const std::vector<Product> read = catalogue::ReadCatalogue(files);

    // Sorted by ID, records of one ID in the files' order.
    std::vector<Product> expected = catalogue::ParseProducts(files);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Product& a, const Product& b) { return a.productID < b.productID; });
    FuzzExpect(read.size() == expected.size(), "the catalogue lost or gained a record");
    for (size_t i = 0; i < read.size(); ++i)
        FuzzExpect(
            read[i].productID == expected[i].productID && read[i].productName == expected[i].productName,
            "the catalogue is not in ID order, or equal IDs changed places");

    bool whole = read.size() == catalogue::kProductCount;
    for (size_t i = 0; whole && i < read.size(); ++i) whole = read[i].productID == static_cast<int>(i);
    FuzzExpect((catalogue::CheckProducts(read) == 0) == whole,
               "the check passes a catalogue that is not the IDs 0..17 once each, or fails one that is");
}
