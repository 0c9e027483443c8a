// The build draws every picture the scene names, deterministically.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "laptop/Apps.h"
#include "platform/ui/Image.h"
#include "tests/laptop/DesktopFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Both tests read the packaged pictures through this prefix; its closing slash lets a file name be
// appended directly.
const std::string kSprites = std::string(UPNEST_PACKAGED_DATA_DIR) + "/sprites/";

// Recurses through all descendants without checking whether they are active; the set keeps a
// sprite shared by several images once.
void CollectSprites(const engine::GameObject& object, std::set<std::string>& names) {
    for (const auto& c : object.components())
        if (const auto* image = dynamic_cast<const engine::Image*>(c.get()); image && !image->sprite.empty())
            names.insert(image->sprite);
    for (const engine::Transform* child : object.transform().children()) CollectSprites(child->gameObject(), names);
}

// A file that cannot be opened reads as an empty string, so a missing picture fails the caller's
// comparison. Binary mode keeps line-ending bytes untranslated.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(DesktopFixture, EverySpriteTheSceneNamesIsDrawn) {
    std::set<std::string> names;
    for (const engine::GameObject* root : app_->scene().Roots()) CollectSprites(*root, names);
    // The walk finds only sprites already set on an Image, so icons and covers are added by name.
    for (const App& app : Apps::apps) names.insert(app.appIcon);
    for (int cover = 0; cover < 5; ++cover) names.insert("cover_" + std::to_string(cover));  // the video site's
    EXPECT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        const std::string png = Bytes(kSprites + name + ".png");
        // The PNG signature is eight bytes; a shorter or missing file yields fewer and fails under
        // its name.
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    }
}

TEST(Artgen, DrawsTheSamePicturesOnEveryRun) {
    TempFolder out;
    const std::string command = std::string(UPNEST_ARTGEN) + " " + out.path();
    ASSERT_EQ(std::system(command.c_str()), 0);
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(Bytes(entry.path().string()), Bytes(kSprites + name)) << name;
        ++compared;
    }
    // An empty output folder would otherwise pass, as the loop would compare nothing.
    EXPECT_GT(compared, 20);
}

}  // namespace
