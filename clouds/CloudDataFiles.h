#pragma once
// The cloud data files: packaged with the game, copied into the persistent data folder, where the cloud
// library reads them. Names are relative paths without ".bin" ("clouds/noise").
#include <string>

namespace volumeCloud {

// "<folder>/<name>.bin".
std::string DataFilePath(const std::string& folder, const std::string& name);

// Reads the packaged file completely; when the persistent folder has no copy yet, writes one durably (an
// interrupted copy leaves no file, so the next start copies again). A failed or empty read writes nothing.
// An existing copy is kept. True when a copy is in place afterwards; every failure is one error line.
bool CopyPackagedDataFile(const std::string& name);

}  // namespace volumeCloud
