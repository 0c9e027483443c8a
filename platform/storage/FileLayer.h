#pragma once
// The few operating-system file calls that writing goes through. The real layer is plain POSIX; tests install
// one that fails, or stops dead as a killed process would, at any chosen call, to show that a save is either
// fully there or not there at all.
//
// Every call returns 0 (or a handle / a byte count) on success and -errno on failure, as the kernel does.
#include <cstddef>
#include <string>

namespace engine {

class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Creates or truncates `path` for writing (mode 0644); returns a handle >= 0.
    virtual int CreateForWrite(const std::string& path) = 0;
    // Writes up to `size` bytes; returns how many were written (may be fewer than asked).
    virtual long Write(int handle, const char* data, size_t size) = 0;
    // Flushes the file's data and metadata to the disk (fsync).
    virtual int Sync(int handle) = 0;
    virtual int Close(int handle) = 0;
    // Replaces `to` with `from` in one step (rename(2)); both in the same folder.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // Makes the folder's entries (a rename, a new file) durable.
    virtual int SyncFolder(const std::string& path) = 0;
    virtual int Remove(const std::string& path) = 0;
};

// The real layer.
class PosixFileLayer final : public FileLayer {
public:
    int CreateForWrite(const std::string& path) override;
    long Write(int handle, const char* data, size_t size) override;
    int Sync(int handle) override;
    int Close(int handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int SyncFolder(const std::string& path) override;
    int Remove(const std::string& path) override;
};

// The layer every storage call uses now: the POSIX one unless a test installed another.
FileLayer& CurrentFileLayer();

// Routes storage calls to `layer` (not owned) while alive; restores the previous layer afterwards.
class ScopedFileLayer {
public:
    explicit ScopedFileLayer(FileLayer& layer);
    ~ScopedFileLayer();
    ScopedFileLayer(const ScopedFileLayer&) = delete;
    ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;

private:
    FileLayer* previous_;
};

}  // namespace engine
