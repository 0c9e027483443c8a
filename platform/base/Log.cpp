/*
 * Keeps log lines in one process-wide list and, while echo is on, also prints them to standard
 * error.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
};

// Built on first use, so logging works even during static initialization elsewhere.
LogState& State() {
    static LogState state;
    return state;
}

void Append(LogLevel level, std::string_view text) {
    LogState& state = State();
    state.lines.push_back({level, std::string(text)});
    if (state.echo) {
        // The explicit length is needed because a string_view may lack a terminating null.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
}

}  // namespace

void LogInfo(std::string_view text) { Append(LogLevel::Info, text); }
void LogError(std::string_view text) { Append(LogLevel::Error, text); }
const std::vector<LogLine>& LogLines() { return State().lines; }
void ClearLog() { State().lines.clear(); }
void SetLogEcho(bool echo) { State().echo = echo; }

const char* LogLevelName(LogLevel level) { return level == LogLevel::Info ? "info" : "error"; }

}  // namespace engine
