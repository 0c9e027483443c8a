#pragma once
// The persistent data folder in the browser: emscripten's IndexedDB file system. Files live in memory
// and are copied to the page's IndexedDB by a sync, which the file layer here starts after every durable
// write (its folder sync is the write's last step). Syncs run one at a time; a write during one asks for
// another after it, and a failed one is logged and tried again, so no save is dropped silently.
#include <string>

#include "platform/storage/FileLayer.h"

namespace engine {

// Mounts IndexedDB at `folder` and reads what it holds; `ready` runs once that is done (or failed, with a
// log line: the game then starts without the stored data, as on a first start).
void MountBrowserStorage(const std::string& folder, void (*ready)());

class BrowserFileLayer final : public FileLayer {
public:
    int CreateForWrite(const std::string& path) override { return posix_.CreateForWrite(path); }
    long Write(int handle, const char* data, size_t size) override {
        return posix_.Write(handle, data, size);
    }
    int Sync(int handle) override { return posix_.Sync(handle); }
    int Close(int handle) override { return posix_.Close(handle); }
    int Rename(const std::string& from, const std::string& to) override { return posix_.Rename(from, to); }
    int SyncFolder(const std::string& path) override;
    int Remove(const std::string& path) override;

private:
    PosixFileLayer posix_;
};

}  // namespace engine
