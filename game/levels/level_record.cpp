/*
 * Passes calls on to the GameDataMgr instance and keeps no record pointer of its own, so callers
 * must check LevelRecord's result for null.
 */
#include "game/levels/level_record.h"

#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {

PlayerInfoData* LevelRecord() {
    return GameDataMgr::S()->GetPlayerInfoData();
}

int CurLevel() {
    PlayerInfoData* record = LevelRecord();
    return record ? record->curLevel : 1;
}

void SaveLevelRecord() {
    GameDataMgr::S()->Save();
}

}  // namespace Halvane::Game
