/*
 * Each stamp takes the record afresh from GameDataMgr and does nothing while there is none; the
 * time is set before Save, so the written file already carries it.
 */
#include "game/shell/record/player_info_time_observer.h"

#include "game/shell/record/game_data_mgr.h"
#include "game/shell/extensions/game_extensions.h"

namespace Halvane::Game {

void PlayerInfoTimeObserver::OnTick(int count) {
    if (count == 1 || count % 60 == 0) StampAndSave();
}

void PlayerInfoTimeObserver::OnPause() {
    StampAndSave();
}

void PlayerInfoTimeObserver::StampAndSave() {
    GameDataMgr* mgr = GameDataMgr::S();
    PlayerInfoData* record = mgr->GetPlayerInfoData();
    if (!record) return;
    record->SetLastPlayTime(GameExtensions::GetTimeStamp());
    mgr->Save();
}

}  // namespace Halvane::Game
