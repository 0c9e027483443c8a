#include "videosite/VideoId.h"

#include <charconv>

std::string VideoIdName(int videoID) { return std::to_string(videoID); }

std::optional<int> ParseVideoId(const std::string& name) {
    int id = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, id);
    if (name.empty() || error != std::errc() || stop != end) return std::nullopt;
    return id;
}
