#pragma once
// A game recording, not yet edited: made when recording is switched off.

struct GameFile {
    int fileID = 0;
    int gameNum = -1;  // -1 none, 0 lane battle, 1 platform jumper, 2 shooter, 3 car race, 4 score-only game
    int gameScore = 0;

    GameFile() = default;
    GameFile(int fileID, int gameNum, int score) : fileID(fileID), gameNum(gameNum), gameScore(score) {}

    void ChangeScore(int num) { gameScore = num; }
    void ChangeGameNum(int num) { gameNum = num; }
};
