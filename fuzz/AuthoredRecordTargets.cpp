// The authored records the game reads at set-up: an app record, and the preset comments' text.
#include <algorithm>
#include <string>

#include "core/save/Video.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameStatics.h"
#include "laptop/Apps.h"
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
