/*
 * Looks up random reward values by row name; the getters and HasReward share one lookup that logs
 * a missing row.
 */
#include "game/woodblock/do_wux_mision_mgr.h"

#include "framework/core/log/log.h"
#include "game/tables/td_woodgame_table.h"

namespace Halvane::Game {

namespace {

std::optional<int> DrawLogged(const std::string& itemType) {
    std::optional<int> value = TDWoodgameTable::FindInnerRandomValue(itemType);
    if (!value) Velorn::Log::e("DoWuxMisionMgr: the woodgame table has no {0} row", itemType);
    return value;
}

}  // namespace

int DoWuxMisionMgr::Draw(const std::string& itemType) {
    // A missing row and a drawn 0 look the same to the caller; HasReward tells them apart.
    return DrawLogged(itemType).value_or(0);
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
    // This makes a draw of its own and drops the value, so a getter called afterwards draws again.
    return DrawLogged(itemType).has_value();
}

}  // namespace Halvane::Game
