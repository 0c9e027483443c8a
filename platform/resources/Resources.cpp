/*
 * Reads text files from the packaged resources folder, either one by path or a whole folder at
 * once. Failures are logged here and come back as an empty optional or a shorter list, so callers
 * need no error handling beyond that.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

namespace engine::Resources {

std::string ResourcesPath() { return Storage::Join(Storage::PackagedDataPath(), "resources"); }

std::optional<std::string> LoadText(std::string_view path) {
    const std::string base = Storage::Join(ResourcesPath(), path);
    // For "items/a" this tries "items/a.txt", then "items/a". A candidate that exists but can't be
    // read ends the search instead of falling through.
    for (const std::string& candidate : {base + ".txt", base}) {
        if (!Storage::Exists(candidate)) continue;
        std::string error;
        if (auto text = Storage::ReadFile(candidate, &error)) return text;
        LogError("Cannot read resource " + candidate + ": " + error);
        return std::nullopt;
    }
    LogError("Missing resource: " + base);
    return std::nullopt;
}

std::vector<File> LoadAll(std::string_view path) {
    const std::string folder = Storage::Join(ResourcesPath(), path);
    std::vector<File> files;
    std::error_code ec;
    // With the error code, a folder that can't be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string error;
        if (auto text = Storage::ReadFile(entry.path().string(), &error))
            files.push_back({entry.path().filename().string(), std::move(*text)});
        else
            LogError("Cannot read resource " + entry.path().string() + ": " + error);
    }
    if (ec) LogError("Missing resource folder: " + folder);
    // Directory order is unspecified, so sorting keeps results the same across machines.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return files;
}

}  // namespace engine::Resources
