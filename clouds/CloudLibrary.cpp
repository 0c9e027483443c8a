/*
 * Loads the native library at most once for the game and shares the resulting table. Get makes the
 * attempt and remembers a failure as well as a success, Use puts a table in its place, and
 * IfLoaded only looks. All three work on one static state without a lock, so they belong on one
 * thread.
 */
#include "clouds/CloudLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/base/Log.h"

namespace volumeCloud::CloudLibrary {
namespace {

// `decided` is separate from `table` so that an empty table can mean "tried and failed" as well as
// "not tried yet".
struct Shared {
    bool decided = false;
    std::optional<CloudLibraryEntryPoints> table;
};

Shared& shared() {
    static Shared state;
    return state;
}

#ifndef __EMSCRIPTEN__
template <class F>
bool Find(void* handle, const char* name, F*& out, std::string* error) {
    // The cast checks nothing: the signature comes from the table member passed as `out`, so that
    // member has to match the library's function.
    out = reinterpret_cast<F*>(dlsym(handle, name));
    if (!out && error) *error = std::string("no entry point ") + name;
    return out != nullptr;
}

// The game's folder, also where a loader that does not read the program's run path (a sanitizer's) would
// not look.
void* OpenBesideTheProgram(const std::string& fileName) {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return nullptr;
    return dlopen((program.parent_path() / fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}
#endif

}  // namespace

std::optional<CloudLibraryEntryPoints> Open(const std::string& fileName, std::string* error) {
#ifdef __EMSCRIPTEN__
    // The browser build links no dynamic loader: a dlopen there aborts the page.
    if (error) *error = "the browser build loads no native library (" + fileName + ")";
    return std::nullopt;
#else
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Only a bare file name gets the second try; a name with a slash already says where to look.
    if (!handle && fileName.find('/') == std::string::npos) handle = OpenBesideTheProgram(fileName);
    if (!handle) {
        if (error) *error = dlerror();
        return std::nullopt;
    }
    CloudLibraryEntryPoints e;
    // The chain stops at the first missing name, which is the one `error` reports.
    if (!Find(handle, "SetTextureFromVessa", e.SetTextureFromVessa, error) ||
        !Find(handle, "SetRenderParasFromVessa", e.SetRenderParasFromVessa, error) ||
        !Find(handle, "GetRenderEventFunc", e.GetRenderEventFunc, error) ||
        !Find(handle, "ReleaseSource", e.ReleaseSource, error) ||
        !Find(handle, "BakeMultiMesh", e.BakeMultiMesh, error)) {
        dlclose(handle);
        return std::nullopt;
    }
    // The handle is deliberately left open, since closing it could unmap the code these pointers
    // lead to.
    return e;
#endif
}

const CloudLibraryEntryPoints* Get() {
    Shared& s = shared();
    if (!s.decided) {
        s.decided = true;
        std::string error;
        s.table = Open(kFileName, &error);
        if (!s.table)
            engine::LogError("VolumeCloud: the cloud library cannot be loaded (" + error +
                             "); the game runs without clouds");
    }
    return s.table ? &*s.table : nullptr;
}

// Leaves `decided` alone, so a later Get can still load the library.
const CloudLibraryEntryPoints* IfLoaded() {
    const Shared& s = shared();
    return s.table ? &*s.table : nullptr;
}

// Counts as the decision even with nullopt, so Get will not try to load afterwards. It overwrites
// the table that earlier Get pointers refer to.
void Use(std::optional<CloudLibraryEntryPoints> entryPoints) { shared() = {true, entryPoints}; }

}  // namespace volumeCloud::CloudLibrary
