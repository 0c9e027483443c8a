#pragma once
// An uploaded video. Grow() and GenerateComment() belong to the video site's growth model and are
// defined in videosite/VideoGrowth.cpp (link upnest_videosite to use them).
#include <string>
#include <vector>

#include "core/save/Comment.h"

struct Video {
    int videoID = 0;
    std::string name;
    int views = 0;
    int likes = 0;
    int coins = 0;
    std::vector<Comment> comments;  // oldest first
    int collections = 0;
    int newIncome = 0;  // income earned on the last day change
    float growthScore = 0.0f;
    int gameSpriteNum = 0;  // cover picture 0..4

    Video() = default;
    Video(std::string name, int videoID, float growthScore, int gameSpriteNum)
        : videoID(videoID), name(std::move(name)), growthScore(growthScore), gameSpriteNum(gameSpriteNum) {}

    // One day of growth; reads and raises ZodadivoManager::fansCount.
    void Grow();
    // Appends one viewer comment drawn from the preset texts; does nothing when there are none.
    void GenerateComment();
};
