#pragma once
// SIGTERM and SIGINT ask the headless game to quit the normal way (which saves), as the window's quit
// event does for the windowed game. The handler only sets a flag and wakes a pipe (both
// async-signal-safe); the frame loop and the script's input read them.
#include <streambuf>

namespace engine {
class Application;
}

void InstallQuitSignals();
// True once either signal has arrived.
bool QuitSignalled();
// After each frame: the application quits once a signal has arrived.
void QuitOnSignal(engine::Application& app);

// A script's input from a file descriptor (standard input) that ends, as at the end of the file, once a
// quit signal has arrived, even while it waits for the next line.
class QuitAwareInput : public std::streambuf {
public:
    explicit QuitAwareInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    char buffer_[4096];
};
