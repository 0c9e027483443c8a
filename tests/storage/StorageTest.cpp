/*
 * Checks the storage layer against the real file system and environment: how paths are joined and
 * default folders chosen, and how files are read, written, renamed and deleted. The file tests
 * work in a temporary folder of their own and compare error texts, which consist of the failed
 * step, the path and the system's reason. The path tests change environment variables through a
 * guard that puts them back.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

namespace Storage = engine::Storage;

// Writes without going through Storage. The stream is a temporary, so it is flushed and closed at
// the end of the statement and the bytes can be read on return.
void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StoragePaths, JoinPutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    // Empty parts add no separator: an empty folder must not make the path absolute, and an empty
    // name leaves no trailing slash.
    const Case cases[] = {
        {"/data", "save.json", "/data/save.json"},    {"/data/", "save.json", "/data/save.json"},
        {"/data//", "/save.json", "/data/save.json"}, {"/data", "slot/save.json", "/data/slot/save.json"},
        {"/", "save.json", "/save.json"},             {"", "save.json", "save.json"},
        {"/data", "", "/data"},                       {"rel", "a", "rel/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Storage::Join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(StoragePaths, ParentFolder) {
    EXPECT_EQ(Storage::ParentFolder("/data/slot/save.json"), "/data/slot");
    // The root keeps its slash, while a bare name gives an empty folder.
    EXPECT_EQ(Storage::ParentFolder("/save.json"), "/");
    EXPECT_EQ(Storage::ParentFolder("save.json"), "");
}

// Sets a variable for the length of a scope, or removes it when the value is null. The name is
// kept as a pointer, so it must outlive the guard; literals do.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

TEST(StoragePaths, DefaultPersistentFolderFollowsXdgThenHome) {
    // Stays in force for all three cases, while each inner block restores XDG_DATA_HOME before the
    // next one sets it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Storage::DefaultPersistentDataPath("upnest"), "/xdg/data/upnest");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
        EXPECT_EQ(Storage::DefaultPersistentDataPath("upnest"), "/home/player/.local/share/upnest");
    }
    // Removes the variable, so a value from the machine running the test cannot decide the result.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Storage::DefaultPersistentDataPath("upnest"), "/home/player/.local/share/upnest");
}

TEST(StoragePaths, FoldersDefaultBesideTheBinaryAndCanBeSet) {
    // On Linux this link leads to the running binary. The default has to be read before the setter
    // below replaces it.
    const std::string binaryFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(Storage::PackagedDataPath(), binaryFolder + "/data");
    Storage::SetPackagedDataPath("/opt/game/data");
    EXPECT_EQ(Storage::PackagedDataPath(), "/opt/game/data");
    Storage::SetPersistentDataPath("/tmp/some-data-dir");
    EXPECT_EQ(Storage::PersistentDataPath(), "/tmp/some-data-dir");
}

TEST(StorageFiles, ReadsBackEveryByte) {
    TempFolder folder;
    const std::string path = folder.File("blob");
    // The explicit length of 7 keeps the zero bytes; without it the string would end after "a".
    // The loop then adds each byte value once, for 263 bytes in all.
    std::string bytes("a\0b\xff\r\n\0", 7);
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    ASSERT_TRUE(Storage::WriteFileDurably(path, bytes));
    const std::optional<std::string> read = Storage::ReadFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);

    ASSERT_TRUE(Storage::WriteFileDurably(path, ""));
    // An empty file gives an empty string, which differs from the empty optional of a failed read.
    EXPECT_EQ(Storage::ReadFile(path), std::string());
}

TEST(StorageFiles, ReadFailuresSayWhy) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(Storage::ReadFile(folder.File("missing"), &error));
    EXPECT_EQ(error, "open " + folder.File("missing") + ": No such file or directory");
    // A folder can be opened but not read, so the message names the later step.
    EXPECT_FALSE(Storage::ReadFile(folder.path(), &error));
    EXPECT_EQ(error, "read " + folder.path() + ": Is a directory");
}

TEST(StorageFiles, ExistsCreateFoldersDeleteAndRename) {
    TempFolder folder;
    const std::string deep = folder.File("a/b/c");
    EXPECT_FALSE(Storage::Exists(deep));
    EXPECT_TRUE(Storage::CreateFolders(deep));
    EXPECT_TRUE(Storage::Exists(deep));
    EXPECT_TRUE(Storage::CreateFolders(deep));  // already there
    // An empty path succeeds with nothing to create; ParentFolder returns one for a bare file
    // name.
    EXPECT_TRUE(Storage::CreateFolders(""));

    const std::string file = deep + "/f";
    WriteRaw(file, "x");
    EXPECT_TRUE(Storage::Exists(file));
    std::string error;
    EXPECT_FALSE(Storage::CreateFolders(file + "/under-a-file", &error));
    // Only the start is compared, which leaves the system's reason open.
    EXPECT_NE(error.find("create folder " + file + "/under-a-file"), std::string::npos) << error;
    EXPECT_FALSE(Storage::CreateFolders(file, &error));  // a file, not a folder

    WriteRaw(deep + "/g", "y");
    // The target already exists and is replaced.
    EXPECT_TRUE(Storage::Rename(deep + "/g", file));
    EXPECT_EQ(Storage::ReadFile(file), "y");
    EXPECT_FALSE(Storage::Exists(deep + "/g"));

    EXPECT_TRUE(Storage::Delete(file));
    EXPECT_FALSE(Storage::Exists(file));
    // Deleting what is already gone counts as a failure.
    EXPECT_FALSE(Storage::Delete(file, &error));
    EXPECT_EQ(error, "delete " + file + ": No such file or directory");
}

TEST(StorageFiles, DurableWriteReplacesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.File("save.json");
    ASSERT_TRUE(Storage::WriteFileDurably(path, "old"));
    ASSERT_TRUE(Storage::WriteFileDurably(path, "new content"));
    EXPECT_EQ(Storage::ReadFile(path), "new content");
    EXPECT_FALSE(Storage::Exists(Storage::TemporaryPathFor(path)));

    std::string error;
    EXPECT_FALSE(Storage::WriteFileDurably(folder.File("no/such/folder/save.json"), "x", &error));
    // The write does not create missing folders. The error names the .tmp file because that is
    // created first, beside the target.
    EXPECT_EQ(error, "create " + folder.File("no/such/folder/save.json.tmp") + ": No such file or directory");
}

}  // namespace
