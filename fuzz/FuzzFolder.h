#pragma once
// The one folder a fuzz target writes in: a fresh folder under the system's temporary folder (TMPDIR;
// tools/fuzz.sh points it at memory), made at the first input and removed when the process ends. The
// persistent data folder and the working folder are it, so relative paths land there too; the packaged
// data is the build's. Writes go
// through a file layer without the disk syncs: every durable save would otherwise sync the disk.
#include <string>
#include <string_view>

namespace fuzz {

// The folder, emptied of what the previous input left.
const std::string& FreshFolder();
std::string FileInFolder(std::string_view name);

// Writes `bytes` as the whole file `path`.
void WriteWhole(const std::string& path, std::string_view bytes);

}  // namespace fuzz
