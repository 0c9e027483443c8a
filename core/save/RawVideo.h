#pragma once
// An edited recording, ready to upload.

struct RawVideo {
    int rawVideoID = 0;
    int gameNum = -1;
    int gameScore = 0;
    float editScore = 0.0f;  // result of the editing mini-game, in percent

    RawVideo() = default;
    RawVideo(int fileID, int gameNum, int score, float editScore)
        : rawVideoID(fileID), gameNum(gameNum), gameScore(score), editScore(editScore) {}
};
