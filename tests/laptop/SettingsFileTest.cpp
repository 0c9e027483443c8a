// The settings file's text: what is read from it, whatever it holds.
#include <gtest/gtest.h>

#include "laptop/SettingsFile.h"

namespace {

TEST(SettingsFile, ReadsWhatItWritesAndBringsValuesIntoRange) {
    // Each value differs from its default (1, 1 and 2), so a field lost in writing or reading
    // would show.
    const SavedSettings chosen{0.25f, 2.5f, 1};
    EXPECT_EQ(SettingsFile::Parse(SettingsFile::ToJson(chosen)), chosen);
    struct Case {
        const char* text;
        SavedSettings read;
    };
    // Missing keys take defaults and unknown ones are ignored; numbers out of range move to the
    // nearest limit, as volume 7 becomes 1 and sensitivity 0 becomes 0.2.
    for (const Case& c : {Case{"{}", {}}, Case{R"({"volume": 0.4})", {0.4f, 1.0f, 2}},
                          Case{R"({"volume": 7, "lookSensitivity": 0, "cloudQuality": -3})", {1.0f, 0.2f, 0}},
                          Case{R"({"cloudQuality": 9, "other": [1, 2]})", {1.0f, 1.0f, 2}}}) {
        const std::optional<SavedSettings> read = SettingsFile::Parse(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.read) << c.text;
    }
}

TEST(SettingsFile, TextThatIsNoSettingsObjectIsRefusedWithAReason) {
    // A wrong type or a fractional quality refuses the whole text, unlike a number out of range.
    for (const char* text :
         {"", "{\"volume\": ", "[1]", R"({"volume": "loud"})", R"({"cloudQuality": 1.5})", "\xff\xfe"}) {
        // Fresh for each text, so an earlier reason cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(SettingsFile::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
