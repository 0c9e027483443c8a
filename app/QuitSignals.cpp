/*
 * Turns SIGTERM and SIGINT into a flag and a byte in a pipe, which ordinary code then acts on. The
 * frame hook polls the flag, while a blocked script read is woken by the pipe.
 */
#include "app/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/app/Application.h"
#include "platform/base/Log.h"

namespace {

volatile std::sig_atomic_t signalled = 0;
int wakeRead = -1;  // readable once a signal has arrived; -1 until the handlers are installed
int wakeWrite = -1;

extern "C" void OnQuitSignal(int) {
    // The write may change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    signalled = 1;
    const char byte = 1;
    // A full pipe makes this fail without blocking, which does no harm: the pipe is then readable
    // anyway.
    if (wakeWrite >= 0) (void)!write(wakeWrite, &byte, 1);
    errno = saved;
}

}  // namespace

void InstallQuitSignals() {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
        // Set before the handlers are installed, so a signal finds the pipe ready.
        wakeRead = fds[0];
        wakeWrite = fds[1];
    } else {
        engine::LogError("Cannot make the quit signals' pipe: a script read from standard input waits for its next line");
    }
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return signalled != 0; }

void QuitOnSignal(engine::Application& app) {
    app.AddFrameHook([&app](double) {
        if (!QuitSignalled() || app.quitRequested()) return;
        engine::LogInfo("Asked to stop: quitting");
        app.Quit();
    });
}

// Waits for the input or the wake pipe, whichever comes first; a signal after the check is still seen,
// since it leaves the pipe readable.
QuitAwareInput::int_type QuitAwareInput::underflow() {
    while (!QuitSignalled()) {
        // poll ignores a negative descriptor, so without a pipe only the input is watched.
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        if (fds[1].revents != 0) break;
        const ssize_t count = read(fd_, buffer_, sizeof buffer_);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + count);
        // The conversion keeps a byte of 0xFF distinct from the end-of-file value.
        return traits_type::to_int_type(buffer_[0]);
    }
    engine::LogInfo("Asked to stop: the script ends");
    return traits_type::eof();
}
