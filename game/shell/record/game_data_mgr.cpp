/*
 * Owns the handler of the saved game data and passes calls on to it. Init makes the handler,
 * listens for the coin event, prepares the record and gives the board model a callback that
 * fetches its part of the record. Save and OnReset do nothing before Init.
 */
#include "game/shell/record/game_data_mgr.h"

#include "framework/core/events/event_connection.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"

namespace Halvane::Game {

void GameDataMgr::Init() {
    m_GameDataHandler = std::make_unique<GameDataHandler>();
    m_Connections.Add(
        Velorn::Listen(EventID::OnAddCoinNum, Velorn::OnEvent(this, &GameDataMgr::OnAddCoinNum)));
    // Needs the handler made above, whose constructor does the loading; without a record this step
    // is skipped.
    if (PlayerInfoData* record = GetPlayerInfoData()) record->Init();
    // Asked at each load and save of the board, so the board always meets the record now loaded.
    WoodenblockMatrixData::S()->recordSource = []() -> WoodenblockRecord* {
        PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
        return record ? record->woodenblockRecord() : nullptr;
    };
}

PlayerInfoData* GameDataMgr::GetPlayerInfoData() const {
    return m_GameDataHandler ? m_GameDataHandler->GetPlayerInfodata() : nullptr;
}

GameData* GameDataMgr::GetGameData() const {
    return m_GameDataHandler ? m_GameDataHandler->GetGameData() : nullptr;
}

void GameDataMgr::Save() {
    if (m_GameDataHandler) m_GameDataHandler->Save();
}

void GameDataMgr::OnReset() {
    if (PlayerInfoData* record = GetPlayerInfoData()) record->OnReset();
}

}  // namespace Halvane::Game
