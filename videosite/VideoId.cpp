/*
 * Writes an ID as decimal text and parses it back, so 42 survives as "42".
 */
#include "videosite/VideoId.h"

#include "platform/base/ParseNumber.h"

std::string VideoIdName(int videoID) { return std::to_string(videoID); }

std::optional<int> ParseVideoId(const std::string& name) { return engine::ParseNumber<int>(name); }
