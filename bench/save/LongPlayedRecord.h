#pragma once
// A deterministic save record of a long game: many videos, each with many comments of Chinese text.
#include "core/save/GameData.h"

GameData MakeLongPlayedRecord(int videos, int commentsPerVideo);
