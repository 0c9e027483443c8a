/*
 * Writes tagged lines to standard error and keeps one mutex-guarded set of the keys already
 * reported.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace cloudlib {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& LoggedKeys() {
    static std::set<std::string> keys;
    return keys;
}

}  // namespace

void LogError(std::string_view text) {
    // The length is passed explicitly because a string_view need not be zero-terminated.
    std::fprintf(stderr, "[cloudlib] %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

void LogErrorOnce(std::string_view key, std::string_view text) {
    {
        std::lock_guard lock(LogMutex());
        // emplace reports false for a key already present. The lock ends with this block, so
        // writing the line does not hold up other threads.
        if (!LoggedKeys().emplace(key).second) return;
    }
    LogError(text);
}

void ForgetLoggedProblems() {
    std::lock_guard lock(LogMutex());
    LoggedKeys().clear();
}

}  // namespace cloudlib
