/*
 * Gives the process one temporary folder and points the storage paths, the working folder and the
 * file layer at it. The first call of FreshFolder or FileInFolder builds it; WriteWhole does not,
 * so one of those two has to run first for its writes to go through the layer without syncs.
 */
#include "fuzz/FuzzFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/storage/FileLayer.h"
#include "platform/storage/Storage.h"

namespace fuzz {
namespace {

// The real calls, less the syncs: nothing here has to survive a power cut.
class NoSyncLayer final : public engine::FileLayer {
public:
    int CreateForWrite(const std::string& path) override { return posix_.CreateForWrite(path); }
    long Write(int handle, const char* data, size_t size) override {
        return posix_.Write(handle, data, size);
    }
    int Sync(int) override { return 0; }
    int Close(int handle) override { return posix_.Close(handle); }
    int Rename(const std::string& from, const std::string& to) override { return posix_.Rename(from, to); }
    int SyncFolder(const std::string&) override { return 0; }
    int Remove(const std::string& path) override { return posix_.Remove(path); }

private:
    engine::PosixFileLayer posix_;
};

class Folder {
public:
    Folder() : layer_(noSync_) {
        std::string pattern = (std::filesystem::temp_directory_path() / "upnest-fuzz-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so afterwards the pattern holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
        engine::Storage::SetPersistentDataPath(path_);
        engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
    }
    ~Folder() {
        std::error_code ec;
        // Steps out of the folder before deleting it. The error_code overloads report failure
        // without throwing, which a destructor must not do.
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Emptied() {
        // Deletes the entries but keeps the folder itself, which is still the working folder and
        // the storage path.
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry);
        return path_;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    // Declared before layer_, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    NoSyncLayer noSync_;
    engine::ScopedFileLayer layer_;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

}  // namespace

const std::string& FreshFolder() { return TheFolder().Emptied(); }

std::string FileInFolder(std::string_view name) { return engine::Storage::Join(TheFolder().path(), name); }

void WriteWhole(const std::string& path, std::string_view bytes) {
    std::string error;
    if (!engine::Storage::WriteFileDurably(path, bytes, &error)) throw std::runtime_error(error);
}

}  // namespace fuzz
