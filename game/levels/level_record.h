// The player record as the level road reads it: the record (nullptr before it is loaded) and its
// current level (1 before it is loaded).
#pragma once

namespace Halvane::Game {

class PlayerInfoData;

PlayerInfoData* LevelRecord();
int CurLevel();

}  // namespace Halvane::Game
