#pragma once
// The native cloud library's entry points, in one table. By default the table is filled by loading the
// library by name at the first use (dlopen and dlsym); a build that links the library in may hand over a
// table of its own instead (Use). A library that is missing or lacks an entry point gives no table and
// one error line, once: the game then runs without clouds.
#include <optional>
#include <string>

#include "cloudlib/VessaPluginAdaptive.h"

namespace volumeCloud {

struct CloudLibraryEntryPoints {
    void (*SetTextureFromVessa)(void* texture, void* depth, int32_t width, int32_t height) = nullptr;
    void (*SetRenderParasFromVessa)(VolumeRenderParas* paras) = nullptr;
    CloudRenderEventFunc (*GetRenderEventFunc)() = nullptr;
    void (*ReleaseSource)() = nullptr;
    int32_t (*BakeMultiMesh)(InputData inputData, const char* savePath) = nullptr;
};

namespace CloudLibrary {

inline constexpr const char* kFileName = "libVessaPluginAdaptive.so";

// Loads `fileName` (found as the system's loader finds libraries) and looks up the five entry points;
// none, with the reason in `error`, when that fails. The library stays loaded for the process.
std::optional<CloudLibraryEntryPoints> Open(const std::string& fileName, std::string* error = nullptr);

// The table the game uses: the one given to Use, else Open(kFileName) at the first call (one error line
// on failure, and no further attempt). Null without a library. Main thread.
const CloudLibraryEntryPoints* Get();
// The table if the library was loaded (or given) already, without trying to load it.
const CloudLibraryEntryPoints* IfLoaded();
// Replaces the table (a statically linked library); nullopt: no library, clouds off.
void Use(std::optional<CloudLibraryEntryPoints> entryPoints);

}  // namespace CloudLibrary
}  // namespace volumeCloud
