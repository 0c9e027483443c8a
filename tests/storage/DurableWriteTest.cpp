// A durable write that fails, or is cut off, at any of its steps leaves the old file or the new one.
#include <gtest/gtest.h>

#include "platform/storage/Storage.h"
#include "tests/storage/TestFileLayers.h"
#include "tests/support/TempFolder.h"

namespace {

namespace Storage = engine::Storage;
using test::StepLayer;

const std::string kOld(10000, 'o');
const std::string kNew = std::string(25000, 'n') + "end";

// The two ways to hand over the content: whole, or made in pieces of 1000 bytes.
using Write = bool (*)(const std::string& path, std::string_view bytes, std::string* error);
bool Whole(const std::string& path, std::string_view bytes, std::string* error) {
    return Storage::WriteFileDurably(path, bytes, error);
}
bool InPieces(const std::string& path, std::string_view bytes, std::string* error) {
    return Storage::WriteFileDurablyInPieces(
        path,
        [bytes](const Storage::PieceSink& sink) {
            for (size_t at = 0; at < bytes.size(); at += 1000) sink(bytes.substr(at, 1000));
        },
        error);
}
constexpr Write kWrites[] = {Whole, InPieces};

// Steps of one successful replace of kOld by kNew, written in pieces (several write calls).
int StepsOfOneWrite(const std::string& path, Write write) {
    StepLayer counter(StepLayer::Mode::Count, 0);
    engine::ScopedFileLayer scoped(counter);
    EXPECT_TRUE(write(path, kNew, nullptr));
    return counter.steps();
}

TEST(DurableWrite, AFailureAtAnyStepKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
    for (Write write : kWrites) {
        const int steps = StepsOfOneWrite(path, write);
        ASSERT_GE(steps, 9);  // create, 7 writes, sync, close, rename, folder sync

        for (int failing = 0; failing < steps; ++failing) {
            ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
            StepLayer layer(StepLayer::Mode::FailOne, failing, 4096);
            std::string error;
            bool written;
            {
                engine::ScopedFileLayer scoped(layer);
                written = write(path, kNew, &error);
            }
            const bool folderSyncFailed = failing == steps - 1;
            SCOPED_TRACE("failing step " + std::to_string(failing) + ": " + error);
            EXPECT_FALSE(written);
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(Storage::ReadFile(path), folderSyncFailed ? kNew : kOld);
            EXPECT_FALSE(Storage::Exists(Storage::TemporaryPathFor(path)));
        }
    }
}

TEST(DurableWrite, BeingCutOffAtAnyStepLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
    for (Write write : kWrites) {
        const int steps = StepsOfOneWrite(path, write);

        for (int stop = 0; stop <= steps; ++stop) {
            ASSERT_TRUE(Storage::WriteFileDurably(path, kOld));
            StepLayer layer(StepLayer::Mode::StopFrom, stop, 4096);
            {
                engine::ScopedFileLayer scoped(layer);
                write(path, kNew, nullptr);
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
}

}  // namespace
