#pragma once
// A deterministic save record of a long game: many videos, each with many comments of Chinese text.
#include "core/save/GameData.h"

GameData MakeLongPlayedRecord(int videos, int commentsPerVideo);

// Takes "--videos=N" and "--comments=N" out of the command line into `videos` and `comments`, keeping the
// other arguments in order.
void TakeLongPlayedSizeFlags(int& argc, char** argv, int& videos, int& comments);
