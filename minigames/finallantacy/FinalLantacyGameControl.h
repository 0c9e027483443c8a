#pragma once
// The score-only game: the frame alone, game number 4. Nothing adds to its score, so a game over always
// reads "游戏结束！得分：0" and only sets the recording's game number; its window's "结束游戏" button calls
// GameOver, so that a run of it can be recorded. It never touches the touch controls.
#include "minigames/MiniGameFrame.h"

class FinalLantacyGameControl : public engine::ComponentOf<FinalLantacyGameControl, MiniGameFrame> {
public:
    static constexpr int kGameNumber = 4;

    int GameNumber() const override { return kGameNumber; }
};
