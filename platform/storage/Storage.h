#pragma once
// File storage: the persistent data folder (the player's saves), the read-only packaged data folder beside
// the binary, and the file operations the game needs on them. Main thread only.
//
// Failures are expected (a full disk, a missing file): calls that can fail return false or no value and, when
// `error` is given, put a one-line reason there ("create /a/b.tmp: No space left on device"). Every change to
// the disk goes through CurrentFileLayer(), so tests can fail or stop it at any step.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace Storage {

// The persistent data folder: the one set last, else DefaultPersistentDataPath(name of the running binary).
const std::string& PersistentDataPath();
void SetPersistentDataPath(std::string path);  // --data-dir
// $XDG_DATA_HOME/<applicationFolder> when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/<applicationFolder>. Reads the environment on every call.
std::string DefaultPersistentDataPath(std::string_view applicationFolder);

// The read-only packaged data folder: the one set last, else "data" beside the running binary.
const std::string& PackagedDataPath();
void SetPackagedDataPath(std::string path);

// `folder` and `name` with exactly one '/' between them (separators at the seam are merged, so a name that
// starts with '/' stays inside the folder). An empty side gives the other one unchanged.
std::string Join(std::string_view folder, std::string_view name);
// Everything before the last '/' ("/" for a file at the root, "" for a bare name).
std::string ParentFolder(std::string_view path);

// True when anything (a file or a folder) exists at `path`.
bool Exists(const std::string& path);
// The whole content of a regular file, byte for byte (NUL bytes included), in a string whose capacity holds
// at least `spareCapacity` bytes more (for a reader that looks a little past the end).
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr,
                                    size_t spareCapacity = 0);
// Creates `path` and its missing parents; an existing folder is success. An empty path is success.
bool CreateFolders(const std::string& path, std::string* error = nullptr);
// Deletes the file at `path`.
bool Delete(const std::string& path, std::string* error = nullptr);
// Moves `from` to `to` in one step, replacing what was at `to`. Both on the same file system.
bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);

// Replaces the file at `path` with `bytes` so that, whatever happens (a failing disk, the process killed,
// the power lost), `path` afterwards holds either its old content or all of `bytes`, never a mixture:
// write "<path>.tmp" in the same folder, fsync it, rename it over `path`, fsync the folder. On a failure the
// temporary file is removed and `path` is untouched; a failure of the last step (the folder sync) is reported
// although `path` already holds the new bytes. The folder must exist. Cost: one write and two fsyncs.
bool WriteFileDurably(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Takes the next piece of a file's content.
using PieceSink = std::function<void(std::string_view piece)>;
// The same replacement for content made in pieces, so that a large file never sits whole in memory:
// `produce` is called once and hands every piece, in order, to the sink it is given. Once a write has
// failed the sink drops the rest, and the whole call fails as WriteFileDurably does.
bool WriteFileDurablyInPieces(const std::string& path, const std::function<void(const PieceSink&)>& produce,
                              std::string* error = nullptr);

// The temporary file WriteFileDurably uses for `path`.
std::string TemporaryPathFor(std::string_view path);

}  // namespace Storage
}  // namespace engine
