#include "platform/storage/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

void (*whenReady)() = nullptr;

// clang-format off
EM_JS(void, MountIndexedDb, (const char* path), {
    const folder = UTF8ToString(path);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    // One sync at a time; `again` asks for one more after the running one.
    const sync = {running: false, again: false, retryDelay: 250, settled: []};
    Module.upnestStorage = sync;
    const settle = () => {
        if (sync.running || sync.again) return;
        for (const resolve of sync.settled.splice(0)) resolve();
    };
    sync.run = () => {
        sync.running = true;
        sync.again = false;
        FS.syncfs(false, (error) => {
            sync.running = false;
            if (error) {
                err('saving to the browser storage failed (' + error + '); trying again');
                sync.again = true;
                setTimeout(() => { if (!sync.running) sync.run(); }, sync.retryDelay);
                sync.retryDelay = Math.min(sync.retryDelay * 2, 8000);
                return;
            }
            sync.retryDelay = 250;
            if (sync.again) sync.run(); else settle();
        });
    };
    sync.request = () => {
        if (sync.running) sync.again = true; else sync.run();
    };
    // For the page and its tests: resolves once everything written so far is in IndexedDB.
    Module.storageSettled = () => new Promise((resolve) => { sync.settled.push(resolve); settle(); });
    FS.syncfs(true, (error) => {
        if (error) err('cannot read the browser storage (' + error + '); starting without it');
        _upnest_storage_ready();
    });
});
// clang-format on

// clang-format off
EM_JS(void, RequestIndexedDbSync, (), {
    if (Module.upnestStorage) Module.upnestStorage.request();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void upnest_storage_ready() {
    if (whenReady) whenReady();
}

void MountBrowserStorage(const std::string& folder, void (*ready)()) {
    whenReady = ready;
    MountIndexedDb(folder.c_str());
}

int BrowserFileLayer::SyncFolder(const std::string& path) {
    const int synced = posix_.SyncFolder(path);
    if (synced == 0) RequestIndexedDbSync();
    return synced;
}

// A removal reaches IndexedDB too, or the file would come back with the next page load.
int BrowserFileLayer::Remove(const std::string& path) {
    const int removed = posix_.Remove(path);
    if (removed == 0) RequestIndexedDbSync();
    return removed;
}

}  // namespace engine
