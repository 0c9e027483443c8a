// A durable write that fails, or is cut off, at any of its steps leaves the old file or the new one.
#include <gtest/gtest.h>

#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"
#include "tests/storage/TestFileLayers.h"

namespace {

namespace Storage = engine::Storage;
using test::StepLayer;

const std::string kOld(10000, 'o');
const std::string kNew = std::string(25000, 'n') + "end";

// Steps of one successful replace of kOld by kNew, written in pieces (several write calls).
int StepsOfOneWrite(const std::string& path) {
    StepLayer counter(StepLayer::Mode::Count, 0);
    engine::ScopedFileLayer scoped(counter);
    EXPECT_TRUE(Storage::WriteFileDurably(path, kNew));
    return counter.steps();
}

TEST(DurableWrite, AFailureAtAnyStepKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
    const int steps = StepsOfOneWrite(path);
    ASSERT_GE(steps, 9);  // create, 7 writes, sync, close, rename, folder sync

    for (int failing = 0; failing < steps; ++failing) {
        ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
        StepLayer layer(StepLayer::Mode::FailOne, failing, 4096);
        std::string error;
        bool written;
        {
            engine::ScopedFileLayer scoped(layer);
            written = Storage::WriteFileDurably(path, kNew, &error);
        }
        const bool folderSyncFailed = failing == steps - 1;
        SCOPED_TRACE("failing step " + std::to_string(failing) + ": " + error);
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Storage::ReadFile(path), folderSyncFailed ? kNew : kOld);
        EXPECT_FALSE(Storage::Exists(Storage::TemporaryPathFor(path)));
    }
}

TEST(DurableWrite, BeingCutOffAtAnyStepLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
    const int steps = StepsOfOneWrite(path);

    for (int stop = 0; stop <= steps; ++stop) {
        ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
        StepLayer layer(StepLayer::Mode::StopFrom, stop, 4096);
        {
            engine::ScopedFileLayer scoped(layer);
            Storage::WriteFileDurably(path, kNew);
        }
        SCOPED_TRACE("cut off from step " + std::to_string(stop));
        const std::optional<std::string> after = Storage::ReadFile(path);
        ASSERT_TRUE(after);
        EXPECT_TRUE(*after == kOld || *after == kNew);
        EXPECT_EQ(*after == kNew, stop >= steps - 1);  // the rename is the moment of change
        // A temporary file left behind does not hinder the next write.
        ASSERT_TRUE(Storage::WriteFileDurably(path, "next"));
        EXPECT_EQ(Storage::ReadFile(path), "next");
    }
}

}  // namespace
