#pragma once
// A comment under a video: a viewer's (random name and level) or the uploader's own.
#include <string>

struct Comment {
    std::string text;
    std::string name;
    int level = 1;  // 1..6, shown as "Lv1".."Lv6"
    bool isUp = false;

    Comment() = default;
    // A viewer's comment: draws the name number (1..9998) first, then the level (1..6).
    explicit Comment(std::string t);
    // The player's own comment.
    Comment(std::string t, std::string name);
    Comment(std::string t, std::string name, int level);
};
