// A host that knows the library only by name: it loads libVessaPluginAdaptive.so at run time, looks up the
// five entry points and calls each, as the game's bridge and baker do. No GL context here: drawing must
// refuse politely (the drawing itself is DrawTest's).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TestMeshes.h"
#include "VolumeFile.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib {
namespace {

// Holds the library open for its own lifetime. RTLD_NOW makes an unresolved symbol fail the load
// itself rather than a later call, and RTLD_LOCAL keeps the library's symbols out of global
// lookup, so they are reached through Find.
struct Library {
    void* handle = dlopen("libVessaPluginAdaptive.so", RTLD_NOW | RTLD_LOCAL);
    ~Library() {
        if (handle) dlclose(handle);
    }
    // F is a function type, given by decltype of the header's declaration: the compiler checks the
    // calls while the address comes from dlsym. An unknown name gives null.
    template <typename F>
    F* Find(const char* name) const {
        return reinterpret_cast<F*>(dlsym(handle, name));
    }
};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Moves on by one character after a match, so overlapping matches count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(Host, LoadsTheLibraryByNameAndCallsEveryEntryPoint) {
    // Declared before the function pointers are looked up and closed at the end of the test: they
    // are valid only while it lives.
    const Library library;
    ASSERT_TRUE(library.handle) << dlerror();
    auto* setTexture = library.Find<decltype(SetTextureFromVessa)>("SetTextureFromVessa");
    auto* setParas = library.Find<decltype(SetRenderParasFromVessa)>("SetRenderParasFromVessa");
    auto* getEvent = library.Find<decltype(GetRenderEventFunc)>("GetRenderEventFunc");
    auto* release = library.Find<decltype(ReleaseSource)>("ReleaseSource");
    auto* bake = library.Find<decltype(BakeMultiMesh)>("BakeMultiMesh");
    ASSERT_TRUE(setTexture && setParas && getEvent && release && bake);

    // The process id in the name keeps test runs side by side out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("cloudlib_host_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string shapePath = (dir / "shape.bin").string();

    ::testing::internal::CaptureStderr();
    // The texture pointers are just non-null values, as there is no GL context to use them with.
    setTexture(reinterpret_cast<void*>(1), reinterpret_cast<void*>(2), 0, 90);  // refused: no width
    setTexture(reinterpret_cast<void*>(1), reinterpret_cast<void*>(2), 160, 90);
    VolumeRenderParas paras{};
    paras.rayMarchSteps[0] = 30;
    paras.rayMarchSteps[1] = 60;
    setParas(&paras);
    setParas(nullptr);
    const CloudRenderEventFunc event = getEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event, getEvent());
    event(CLOUDLIB_EVENT_DRAW);
    // Drawn twice so that the log can show the complaint about the missing context is made once.
    event(CLOUDLIB_EVENT_DRAW);
    release();
    // A cube of side 2 in a box of side 4, cut into 8 cells an axis, so cells are 0.5 a side.
    const test::BakeRecord record =
        test::MakeBakeRecord(test::MakeBoxMesh({-1, -1, -1}, {1, 1, 1}), {-2, -2, -2}, {2, 2, 2}, {8, 8, 8});
    const int32_t baked = bake(record.input(), shapePath.c_str());
    const int32_t refused = bake(record.input(), nullptr);
    // Taken after the last call, so one text holds the messages of them all and the counts below
    // cover the whole session.
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(baked, CLOUDLIB_BAKE_OK);
    EXPECT_EQ(refused, CLOUDLIB_BAKE_BAD_ARGUMENTS);
    EXPECT_TRUE(ReadVolumeFile(shapePath, VolumeKind::Shape).volume);
    EXPECT_EQ(Count(log, "unexpected texture size 0 x 90"), 1) << log;
    EXPECT_EQ(Count(log, "without a current GL context"), 1) << log;  // once, not every frame
    EXPECT_EQ(Count(log, "no record given"), 1) << log;
    EXPECT_EQ(Count(log, "save path is empty"), 1) << log;
    // Every line in the log must carry the prefix, which is 11 characters with its trailing space.
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_EQ(log.compare(start, 11, "[cloudlib] "), 0) << log.substr(start, end - start);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cloudlib
