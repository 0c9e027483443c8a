#pragma once
// File layers for tests: a real POSIX layer that fails one chosen call, or stops dead from one chosen call on
// (nothing more reaches the disk, as when the process is killed), and writes in small pieces so that a
// write is several steps.
#include <cerrno>
#include <string>

#include "platform/storage/FileLayer.h"

namespace test {

class StepLayer : public engine::FileLayer {
public:
    enum class Mode { Count, FailOne, StopFrom };

    StepLayer(Mode mode, int step, size_t writePiece = 4096) : mode_(mode), step_(step), writePiece_(writePiece) {}

    int steps() const { return calls_; }

    int CreateForWrite(const std::string& path) override {
        return Next() ? posix_.CreateForWrite(path) : -EIO;
    }
    long Write(int handle, const char* data, size_t size) override {
        return Next() ? posix_.Write(handle, data, size < writePiece_ ? size : writePiece_) : -ENOSPC;
    }
    int Sync(int handle) override { return Next() ? posix_.Sync(handle) : -EIO; }
    // A failed close still releases the descriptor, as on Linux; a stopped process leaks it.
    int Close(int handle) override {
        if (Next()) return posix_.Close(handle);
        if (mode_ == Mode::FailOne) posix_.Close(handle);
        return -EIO;
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Next() ? posix_.Rename(from, to) : -EIO;
    }
    int SyncFolder(const std::string& path) override { return Next() ? posix_.SyncFolder(path) : -EIO; }
    int Remove(const std::string& path) override { return Next() ? posix_.Remove(path) : -EIO; }

private:
    // True when this call goes through.
    bool Next() {
        const int call = calls_++;
        switch (mode_) {
            case Mode::Count: return true;
            case Mode::FailOne: return call != step_;
            case Mode::StopFrom: return call < step_;
        }
        return true;
    }

    Mode mode_;
    int step_;
    size_t writePiece_;
    int calls_ = 0;
    engine::PosixFileLayer posix_;
};

}  // namespace test
