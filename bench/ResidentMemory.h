#pragma once
// The process's resident memory, for benchmarks' counters.
#include <fstream>
#include <string>
#include <string_view>

// A line of /proc/self/status in megabytes: "VmRSS:" now, "VmHWM:" the peak so far.
inline double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0.0;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
