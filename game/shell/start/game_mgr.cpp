/*
 * Creates the game's manager and joins the two halves of start-up. Creation fills the hooks and
 * opens the logo panel, and the actor's start adds the start process; each half reports its end
 * through a callback that raises one shared counter. Cloud level text comes in through a hook and
 * is kept here, so the player record can take it at once or ask for it later.
 */
#include "game/shell/start/game_mgr.h"

#include "framework/core/log/log.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/device_id.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/modules/guide_module.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/start/start_process_module.h"
#include "game/shell/modules/ui_data_module.h"
#include "game/shell/ids/ui_id.h"
#include "game/tables/td_levels_table.h"

namespace Halvane::Game {

GameMgr* GameMgr::S() {
    if (GameMgr* live = s_Instance.get()) return live;
    if (Velorn::MonoSingleton::isApplicationQuit()) return nullptr;
    engine::GameObject* holder = Velorn::GameObjectHelper::FindGameObject(nullptr, OBJECT_PATH, true, true);
    // A manager already on the holder is adopted, since adding a second one would open the logo
    // panel again.
    if (GameMgr* found = holder->GetComponent<GameMgr>()) {
        s_Instance = found;
        return found;
    }
    // The creation hook runs inside AddComponent and opens the logo panel.
    GameMgr* made = holder->AddComponent<GameMgr>();
    s_Instance = made;
    return made;
}

void GameMgr::OnActorAwake() {
    // Set before the hooks and the panel, because code they reach may call S() while AddComponent
    // is still running and must find this instance.
    s_Instance = this;
    FillHooks();
    ShowLogoPanel();
}

void GameMgr::FillHooks() {
    TDLevelsTable::setCloudLevelData = [](const std::string& text) {
        // Existing() instead of S(): a late pull must not create a manager and with it a logo
        // panel. Without a manager the text is dropped.
        if (GameMgr* mgr = GameMgr::Existing()) mgr->SetCloudLevelData(text);
    };
    GameDataMgr::s_PulledCloudLevelData = []() -> std::optional<std::string> {
        GameMgr* mgr = GameMgr::Existing();
        return mgr ? mgr->PulledCloudLevelData() : std::nullopt;
    };
}

void GameMgr::InitGameMgr() {
    Velorn::Log::i("Init[GameMgr]");
    Velorn::EventParams dic{{"#device_id", Velorn::DeviceID::Get()}};
    Velorn::DataAnalysisMgr::S()->CustomEventDicLifeCircleSingle("new_device", dic);
    Velorn::Log::i("事件埋点：new_device");
}

void GameMgr::ShowLogoPanel() {
    UIDataModule::RegisterStaticPanel();
    Velorn::UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr,
                                     engine::ObjectArray{Velorn::Run<>(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnActorStart() {
    auto* process = AddMonoCom<StartProcessModule>();
    process->SetFinishListener(Velorn::Run<>(this, &GameMgr::OnStartProcessFinish));
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    Velorn::Log::i("Start process finished");
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    // The test counts calls, not who made them: 1 waits, 2 starts gameplay. Each side must
    // therefore report only once; LogoPanel ensures this for its side by clearing its listener
    // before calling it.
    if (m_GameplayInitSchedule >= 2) OnGamePrivacyChecked(0, {});
}

void GameMgr::OnGamePrivacyChecked(int key, const engine::ObjectArray& args) {
    GameplayMgr::S()->InitGameplay();
    StartGuide();
}

void GameMgr::StartGuide() {
    if (auto* guide = GetCom<GuideModule>()) guide->StartGuide();
}

void GameMgr::SetCloudLevelData(const std::string& data) {
    // Kept before the record is looked at, so text that comes before the data handler exists can
    // still be fetched through PulledCloudLevelData.
    cloudLevelPullSuccessData = data;
    isCloudLevelPullSuccess = true;
    GameDataMgr* records = GameDataMgr::S();
    if (!records->gameDataHandler()) return;
    if (PlayerInfoData* record = records->GetPlayerInfoData()) {
        record->tdLevelCloudSaveData = data;
        record->SetDataDirty();
    }
}

std::optional<std::string> GameMgr::PulledCloudLevelData() const {
    // The flag decides, not the text: a pulled empty text is returned as a value, and none means
    // that no pull has succeeded.
    if (!isCloudLevelPullSuccess) return std::nullopt;
    return cloudLevelPullSuccessData;
}

}  // namespace Halvane::Game
