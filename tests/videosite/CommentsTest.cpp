// The preset comments: the split rule, the shipped resource, and the draw of a viewer comment.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/save/Video.h"
#include "platform/base/Random.h"
#include "tests/videosite/ReplayRandom.h"
#include "videosite/Comments.h"

namespace {

using Texts = std::vector<std::string>;

class PresetsTest : public ::testing::Test {
protected:
    void SetUp() override { Comments::commentsPresets.clear(); }
    void TearDown() override { Comments::commentsPresets.clear(); }
};

TEST_F(PresetsTest, SplitsAtEveryLineFeedKeepingEmptyPiecesAndCarriageReturns) {
    const struct {
        const char* text;
        Texts pieces;
    } cases[] = {
        {"a\nb", {"a", "b"}},     {"a\n\nb", {"a", "", "b"}},       {"a\n", {"a", ""}}, {"\n", {"", ""}},
        {"a\r\nb", {"a\r", "b"}}, {"前排\n催更", {"前排", "催更"}}, {"", {}},  // an empty resource: no
                                                                               // presets at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        Comments::commentsPresets.clear();
        Comments::AppendPresets(c.text);
        EXPECT_EQ(Comments::commentsPresets, c.pieces);
    }
}

TEST_F(PresetsTest, LoadingAgainAppendsWithoutClearing) {
    Comments::AppendPresets("a\nb");
    Comments::AppendPresets("a\nb");
    EXPECT_EQ(Comments::commentsPresets, (Texts{"a", "b", "a", "b"}));
}

// Reads as the split rule would: a line feed at the end or a blank line would give an empty comment.
TEST_F(PresetsTest, TheShippedResourceHoldsOnlyRealComments) {
    std::ifstream file(UPNEST_COMMENTS_RESOURCE, std::ios::binary);
    ASSERT_TRUE(file) << UPNEST_COMMENTS_RESOURCE;
    Comments::AppendPresets(std::string(std::istreambuf_iterator<char>(file), {}));
    const Texts& presets = Comments::commentsPresets;
    EXPECT_GE(presets.size(), 100u);
    EXPECT_EQ(std::set<std::string>(presets.begin(), presets.end()).size(), presets.size()) << "duplicates";
    for (const std::string& text : presets) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        EXPECT_LE(text.size(), 3u * 24) << "too long for a comment line: " << text;
    }
}

TEST_F(PresetsTest, WithoutPresetsNoCommentIsMadeAndNothingIsDrawn) {
    ReplayRandom noDraws;
    engine::Random::ScopedSource replay(noDraws);
    Video video;
    video.GenerateComment();
    EXPECT_TRUE(video.comments.empty());
}

// With the real seeded source every preset is about equally likely (chi-square, 7 degrees of freedom,
// below the 0.1 % critical value) and names and levels stay in range.
TEST_F(PresetsTest, ThePresetDrawIsUniform) {
    Comments::AppendPresets("一\n二\n三\n四\n五\n六\n七\n八");
    engine::Random::Seed(2024);
    constexpr int kDraws = 40000;
    Video video;
    for (int i = 0; i < kDraws; ++i) video.GenerateComment();

    std::map<std::string, int> perText;
    std::set<int> levels;
    for (const Comment& comment : video.comments) {
        ++perText[comment.text];
        levels.insert(comment.level);
        const int number = std::stoi(comment.name.substr(std::string("Zu用户").size()));
        ASSERT_TRUE(number >= 1 && number <= 9998) << comment.name;
    }
    ASSERT_EQ(perText.size(), 8u);
    const double expected = kDraws / 8.0;
    double chiSquare = 0;
    for (const auto& [text, count] : perText) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 24.32);
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
