/*
 * Holds the handler behind the player's records and passes calls on to it. Until Init creates that
 * handler both getters answer null and Save and OnReset do nothing, so callers check the pointer
 * they get.
 */
#include "game/shell/game_data_mgr.h"

#include "framework/core/event_system.h"
#include "game/shell/event_id.h"

namespace Halvane::Game {

void GameDataMgr::Init() {
    // Created first, because GetPlayerInfoData reads through it and would answer null at the last
    // step of Init.
    m_GameDataHandler = std::make_unique<GameDataHandler>();
    Velorn::EventSystem::S()->Register(EventID::OnAddCoinNum,
                                       Velorn::OnEvent(this, &GameDataMgr::OnAddCoinNum));
    if (PlayerInfoData* record = GetPlayerInfoData()) record->Init();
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
