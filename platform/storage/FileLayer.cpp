/*
 * Carries out the file calls on POSIX and holds the pointer to the layer in use. CurrentFileLayer
 * reads that pointer, and ScopedFileLayer swaps it for its own lifetime, so nested scopes must end
 * in reverse order.
 */
#include "platform/storage/FileLayer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

int ZeroOrErrno(int result) { return result < 0 ? -errno : 0; }

// Returns a reference to the pointer itself so that ScopedFileLayer can assign through it.
FileLayer*& Current() {
    static PosixFileLayer posix;
    static FileLayer* current = &posix;
    return current;
}

}  // namespace

int PosixFileLayer::CreateForWrite(const std::string& path) {
    int fd;
    // A signal can interrupt the call before it has done anything; it is then simply made again.
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? -errno : fd;
}

long PosixFileLayer::Write(int handle, const char* data, size_t size) {
    ssize_t written;
    do {
        written = ::write(handle, data, size);
    } while (written < 0 && errno == EINTR);
    // A short count is passed on as it is; the caller writes the rest.
    return written < 0 ? -errno : static_cast<long>(written);
}

int PosixFileLayer::Sync(int handle) { return ZeroOrErrno(::fsync(handle)); }

// A close interrupted by a signal has still released the descriptor on Linux: never retry it.
int PosixFileLayer::Close(int handle) { return ZeroOrErrno(::close(handle)); }

int PosixFileLayer::Rename(const std::string& from, const std::string& to) {
    return ZeroOrErrno(std::rename(from.c_str(), to.c_str()));
}

int PosixFileLayer::SyncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -errno;
    // The result is taken before the close, which could overwrite errno.
    const int synced = ZeroOrErrno(::fsync(fd));
    ::close(fd);
    return synced;
}

int PosixFileLayer::Remove(const std::string& path) { return ZeroOrErrno(::unlink(path.c_str())); }

FileLayer& CurrentFileLayer() { return *Current(); }

ScopedFileLayer::ScopedFileLayer(FileLayer& layer) : previous_(Current()) { Current() = &layer; }
ScopedFileLayer::~ScopedFileLayer() { Current() = previous_; }

}  // namespace engine
