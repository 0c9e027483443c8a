/*
 * Locates the data folders, joins and splits paths, reads whole files, and replaces files so that
 * an interrupted save leaves the old content or the new. Writing, renaming and deleting go through
 * CurrentFileLayer(), which reports failures as negative errno values; reading, existence checks
 * and folder creation call the system directly. A durable write fills a temporary file beside the
 * target, syncs and closes it, renames it over the target, then syncs the folder, in that order.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/storage/FileLayer.h"

namespace engine {
namespace Storage {
namespace {

// An empty field means the path has been neither set nor asked for yet; its getter then derives it
// once and keeps it, and a setter replaces it at any time.
struct Folders {
    std::optional<std::string> persistent;
    std::optional<std::string> packaged;
};

Folders& State() {
    static Folders folders;
    return folders;
}

std::string RunningBinaryPath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// Fills `error` (when given) with "<action> <path>: <reason of errnoValue>" and returns false.
bool Fail(std::string* error, std::string_view action, std::string_view path, int errnoValue) {
    if (error) {
        *error = std::string(action) + " " + std::string(path) + ": " +
                 std::generic_category().message(errnoValue);
    }
    return false;
}

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// For a regular file of 10 bytes the buffer holds 11: one read can bring all 10, and the next,
// asking for 1, returns 0 and ends the loop. The spare capacity is only reserved, so the caller
// can append that much without a reallocation. On false, errno still holds the reason.
bool ReadAll(int fd, std::string& bytes, size_t expectedSize, size_t spareCapacity) {
    // One byte more than expected, so that the end of the file shows without growing (and copying) the
    // buffer.
    bytes.reserve(expectedSize + 1 + spareCapacity);
    bytes.resize(expectedSize + 1);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() + 64 * 1024);  // the file grew, or size unknown
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    bytes.resize(used);
    return true;
}

// Writes all of `bytes`, continuing after short writes. Returns 0 or -errno.
int WriteAll(FileLayer& layer, int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = layer.Write(handle, bytes.data(), bytes.size());
        if (written < 0) return static_cast<int>(written);
        // A layer that accepts nothing would keep this loop spinning, so no progress counts as an
        // I/O error.
        if (written == 0) return -EIO;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Fills, flushes and closes the new temporary file. Returns 0 or -errno, with `step` naming the failed call.
int FillAndClose(FileLayer& layer, int handle, const std::function<void(const PieceSink&)>& produce,
                 const char*& step) {
    step = "write";
    int result = 0;
    // After a failed write the producer still runs to its end, but its remaining pieces are
    // dropped and the first error is kept.
    produce([&](std::string_view piece) {
        if (result == 0) result = WriteAll(layer, handle, piece);
    });
    if (result == 0) {
        step = "sync";
        result = layer.Sync(handle);
    }
    // Closed after a failure too, so that the handle is not leaked; a close error is reported only
    // if nothing failed earlier.
    const int closed = layer.Close(handle);
    if (result == 0 && closed < 0) {
        step = "close";
        result = closed;
    }
    return result;
}

std::optional<std::string> ReadOpenFile(int fd, const std::string& path, std::string* error,
                                        size_t spareCapacity) {
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        Fail(error, "stat", path, errno);
        return std::nullopt;
    }
    // Opening a folder with O_RDONLY succeeds, so it is turned down here, as are pipes and
    // devices.
    if (!S_ISREG(info.st_mode)) {
        Fail(error, "read", path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadAll(fd, bytes, static_cast<size_t>(info.st_size), spareCapacity)) {
        Fail(error, "read", path, errno);
        return std::nullopt;
    }
    return bytes;
}

// The folder holding `path`, "." for a bare name.
std::string FolderOf(std::string_view path) {
    const std::string folder = ParentFolder(path);
    return folder.empty() ? std::string(".") : folder;
}

}  // namespace

const std::string& PersistentDataPath() {
    Folders& folders = State();
    if (!folders.persistent) {
        folders.persistent =
            DefaultPersistentDataPath(std::filesystem::path(RunningBinaryPath()).filename().string());
    }
    return *folders.persistent;
}

void SetPersistentDataPath(std::string path) { State().persistent = std::move(path); }

std::string DefaultPersistentDataPath(std::string_view applicationFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME is passed over. With HOME=/home/u and the application
    // folder "game", the result is then /home/u/.local/share/game.
    if (IsAbsolute(xdg)) return Join(xdg, applicationFolder);
    const char* home = std::getenv("HOME");
    return Join(Join(home ? home : "", ".local/share"), applicationFolder);
}

const std::string& PackagedDataPath() {
    Folders& folders = State();
    if (!folders.packaged) folders.packaged = Join(ParentFolder(RunningBinaryPath()), "data");
    return *folders.packaged;
}

void SetPackagedDataPath(std::string path) { State().packaged = std::move(path); }

// Puts one slash at the seam: "a//" and "/b" give "a/b". The first loop stops at a single
// character so that the root survives, and "/" with "b" gives "/b". If either side is empty, the
// other comes back unchanged.
std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (name.empty()) return std::string(folder);
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

std::string ParentFolder(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string();
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::optional<std::string> ReadFile(const std::string& path, std::string* error, size_t spareCapacity) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "open", path, errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadOpenFile(fd, path, error, spareCapacity);
    ::close(fd);
    return bytes;
}

bool CreateFolders(const std::string& path, std::string* error) {
    // ParentFolder gives an empty string for a bare name, which lies in the current folder, so
    // there is nothing to create.
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return Fail(error, "create folder", path, ec.value());
    // create_directories accepts an existing file of that name on some library versions: check.
    if (!std::filesystem::is_directory(path, ec)) return Fail(error, "create folder", path, ENOTDIR);
    return true;
}

bool Delete(const std::string& path, std::string* error) {
    const int result = CurrentFileLayer().Remove(path);
    return result == 0 || Fail(error, "delete", path, -result);
}

bool Rename(const std::string& from, const std::string& to, std::string* error) {
    const int result = CurrentFileLayer().Rename(from, to);
    return result == 0 || Fail(error, "rename " + from + " to", to, -result);
}

// Same folder as the target, as the layer's Rename requires. The name is fixed, so a file left by
// an interrupted write is truncated by the next one.
std::string TemporaryPathFor(std::string_view path) { return std::string(path) + ".tmp"; }

bool WriteFileDurably(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteFileDurablyInPieces(
        path, [bytes](const PieceSink& sink) { sink(bytes); }, error);
}

bool WriteFileDurablyInPieces(const std::string& path, const std::function<void(const PieceSink&)>& produce,
                              std::string* error) {
    FileLayer& layer = CurrentFileLayer();
    const std::string temporary = TemporaryPathFor(path);
    const int handle = layer.CreateForWrite(temporary);
    if (handle < 0) return Fail(error, "create", temporary, -handle);
    const char* step = "";
    // Until the rename below succeeds the target is untouched, so a failure only has to remove the
    // temporary file.
    if (const int result = FillAndClose(layer, handle, produce, step); result < 0) {
        layer.Remove(temporary);
        return Fail(error, step, temporary, -result);
    }
    if (const int result = layer.Rename(temporary, path); result < 0) {
        layer.Remove(temporary);
        return Fail(error, "rename " + temporary + " to", path, -result);
    }
    const std::string folder = FolderOf(path);
    // The new content is already in place here; false means that the rename may not survive a
    // power loss, not that the old file is back.
    const int result = layer.SyncFolder(folder);
    return result == 0 || Fail(error, "sync folder", folder, -result);
}

}  // namespace Storage
}  // namespace engine
