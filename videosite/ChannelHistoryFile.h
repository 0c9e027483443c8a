#pragma once
// The channel history's file: a JSON object {"days": [{"day", "fans", "views", "income"}, ...]}, written with
// the save's durable write (the old file stays whole whatever stops a write) and read back with error lines.
#include <cstdint>
#include <string>
#include <vector>

// The channel as it stood after one day change.
struct ChannelDay {
    int day = 0;  // the day counter after the change
    int fans = 0;
    int64_t views = 0;   // summed over every video
    int64_t income = 0;  // the day's, summed over every video
    bool operator==(const ChannelDay&) const = default;
};

class ChannelHistoryFile {
public:
    ChannelHistoryFile() = default;  // no file: nothing is read or written
    explicit ChannelHistoryFile(std::string path) : path_(std::move(path)) {}

    // The days in the file; none, silently, without a file; none with an error line
    // "ChannelHistory: cannot read <path> ..." when it is damaged (the file stays until the next write).
    std::vector<ChannelDay> Read() const;
    // Replaces the file with `days`; false with an error line "ChannelHistory: cannot write <path> ...".
    bool Write(const std::vector<ChannelDay>& days) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
