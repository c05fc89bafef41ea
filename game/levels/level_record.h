// The player record as the level road reads and writes it: the record (nullptr before it is
// loaded), its current level (1 before it is loaded) and its save points.
#pragma once

namespace Halvane::Game {

class PlayerInfoData;

PlayerInfoData* LevelRecord();
int CurLevel();
// Writes the record now. A level's outcome (a chat won or lost, a level skipped, a small game
// passed) is a save point of its own: the next timed save may be a minute away, and a program
// killed before it would lose the levels played.
void SaveLevelRecord();

}  // namespace Halvane::Game
