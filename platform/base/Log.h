#pragma once
// The platform log: info and error lines, echoed to standard error and kept in memory so that tests and the
// console's dump can read every line since start.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void LogInfo(std::string_view text);
void LogError(std::string_view text);

// Every line since start (or since ClearLog), oldest first.
const std::vector<LogLine>& LogLines();
void ClearLog();

// Standard error gets every line unless echo is off (benchmarks and noisy tests turn it off).
void SetLogEcho(bool echo);

const char* LogLevelName(LogLevel level);

}  // namespace engine
