#include "game/woodblock/do_wux_mision_mgr.h"

#include "framework/core/log.h"
#include "game/tables/td_woodgame_table.h"

namespace Halvane::Game {

int DoWuxMisionMgr::Draw(const std::string& itemType) {
    if (std::optional<int> value = TDWoodgameTable::FindInnerRandomValue(itemType)) return *value;
    Velorn::Log::e("DoWuxMisionMgr: the woodgame table has no {0} row", itemType);
    return 0;
}

int DoWuxMisionMgr::GetCash() {
    return Draw(kBox);
}

int DoWuxMisionMgr::GetHg_Ad_f() {
    return Draw(kFreeTime);
}

int DoWuxMisionMgr::GetHg_Ad() {
    return Draw(kVideoTime);
}

bool DoWuxMisionMgr::HasReward(const std::string& itemType) {
    if (TDWoodgameTable::FindInnerRandomValue(itemType)) return true;
    Velorn::Log::e("The woodgame table has no row {0}", itemType);
    return false;
}

}  // namespace Halvane::Game
