// A console confined to a folder writes its dump there and nowhere else, whatever path a line names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/console/Console.h"
#include "tests/support/TempFolder.h"

namespace {

// The console runs in a folder holding a real subfolder and a link to a second folder, and each
// path is tried through the same dump command.
TEST(ConfinedFilesTest, DumpWritesOnlyInsideTheFolder) {
    TempFolder outside;
    TempFolder confined;
    std::filesystem::create_directory(confined.File("sub"));
    // The link's own name lies inside the folder, so comparing path text alone would accept
    // "out/linked.json".
    std::filesystem::create_directory_symlink(outside.path(), confined.File("out"));
    engine::Application app;
    app.RegisterScene(0, [](engine::Scene&) {});
    app.LoadScene(0);
    engine::Console console(app, 1.0 / 60.0);
    console.ConfineFilesTo(confined.path());
    const std::filesystem::path before = std::filesystem::current_path();
    // Relative names now start from the confined folder. The old directory is put back before the
    // temporary folders are destroyed.
    std::filesystem::current_path(confined.path());

    const struct {
        std::string path;
        bool written;
    } cases[] = {
        {"dump.json", true},
        {"sub/dump.json", true},
        {confined.File("sub/../abs.json"), true},
        {"../escaped.json", false},
        {"sub/../../escaped.json", false},
        {outside.File("abs.json"), false},
        {"out/linked.json", false},  // a link inside that leads out
        {".", false},
    };
    // A refused path gives the plain usage error. "sub/../abs.json" climbs back only to the folder
    // itself and is accepted, while "sub/../../escaped.json" climbs one level further and is not.
    for (const auto& c : cases) {
        const engine::Console::Result r = console.RunLine("dump " + c.path);
        EXPECT_EQ(r.ok, c.written) << c.path;
        EXPECT_EQ(r.error, c.written ? "" : "usage: dump FILE") << c.path;
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::exists(confined.File("sub/dump.json")));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path())) << "nothing written outside the folder";
}

}  // namespace
