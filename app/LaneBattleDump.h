#pragma once
// The lane battle's part of the dump's `games` entry: what a player sees of the battle.
#include "platform/console/DumpJson.h"

class LotaGameControl;

void WriteLaneBattle(engine::DumpWriter& w, const LotaGameControl& game);
