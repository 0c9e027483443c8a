#pragma once
// The site's pages carry a video's ID as an object's name (a list entry, the video page's content), in
// decimal, and read it back.
#include <optional>
#include <string>

std::string VideoIdName(int videoID);
// The ID that `name` spells in decimal, all of it; none for anything else (empty, trailing text, out of range).
std::optional<int> ParseVideoId(const std::string& name);
