#include "game/woodblock/do_wux_mision_mgr.h"

#include "framework/core/log.h"
#include "game/tables/td_woodgame_table.h"

namespace Halvane::Game {

int DoWuxMisionMgr::GetCash() {
    return TDWoodgameTable::GetInnerRandomValue(kBox);
}

int DoWuxMisionMgr::GetHg_Ad_f() {
    return TDWoodgameTable::GetInnerRandomValue(kFreeTime);
}

int DoWuxMisionMgr::GetHg_Ad() {
    return TDWoodgameTable::GetInnerRandomValue(kVideoTime);
}

bool DoWuxMisionMgr::HasReward(const std::string& itemType) {
    for (const TDWoodgameTable::RowPtr& row : *TDWoodgameTable::dataList()) {
        if (SameItemType(row->itemType(), itemType)) return true;
    }
    Velorn::Log::e("The woodgame table has no row {0}", itemType);
    return false;
}

}  // namespace Halvane::Game
