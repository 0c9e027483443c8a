/*
 * Seeds the persistent data folder from the packaged files, one name at a time, and leaves a copy
 * that already exists untouched.
 */
#include "clouds/CloudDataFiles.h"

#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

namespace volumeCloud {

using engine::Storage::PackagedDataPath;
using engine::Storage::PersistentDataPath;

std::string DataFilePath(const std::string& folder, const std::string& name) {
    return folder + "/" + name + ".bin";
}

bool CopyPackagedDataFile(const std::string& name) {
    const std::string from = DataFilePath(PackagedDataPath(), name);
    const std::string to = DataFilePath(PersistentDataPath(), name);
    std::string error;
    const std::optional<std::string> bytes = engine::Storage::ReadFile(from, &error);
    if (!bytes || bytes->empty()) {
        engine::LogError("VolumeCloud: cannot read " + from +
                         (bytes ? std::string(" (empty)") : " (" + error + ")") + "; nothing copied");
        // An earlier copy still counts as success, although the packaged file could not be read.
        return engine::Storage::Exists(to);
    }
    if (engine::Storage::Exists(to)) return true;
    // A name may carry folders: "clouds/noise" needs "clouds" under the persistent folder before
    // the write.
    if (engine::Storage::CreateFolders(engine::Storage::ParentFolder(to), &error) &&
        engine::Storage::WriteFileDurably(to, *bytes, &error))
        return true;
    engine::LogError("VolumeCloud: cannot copy " + from + " to " + to + " (" + error + ")");
    return false;
}

}  // namespace volumeCloud
