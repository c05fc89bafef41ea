/*
 * Runs one small game from opening to close. Opening picks the game, loads its scene and, after a
 * short delay, sends the start event; from then on, events and button taps drive it. A loss or an
 * again tap goes through RestartSmallGame, which chains unload and load by their completions. A
 * win and a skip meet in FinishPassedGame. Two flags keep these paths apart: m_IsPassed, which
 * nothing here clears once set, and m_IsReloading, which spans a restart.
 */
#include "game/levels/small_game_panel.h"

#include "engine/core/debug_log.h"
#include "engine/tween/shortcuts.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/levels/level_reports.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {
namespace {

using Velorn::OnEvent;

constexpr float kStartMessageDelay = 0.5f;
// Seconds from the notice of a coming ad to the ad itself, for organic players.
constexpr float kInterAdDelay = 1.5f;
// Start and stop must use the same name, hence one constant.
constexpr const char* kRoutineName = "WaitToOpenSuccessPanel";

}  // namespace

// The restart event is registered here, before a game has been chosen, which is why
// RestartSmallGame tests for a missing game.
void SmallGamePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_WaitToOpenSuccessPanel = 0;
    RegisterEvent(EventID::OnUpdateSmallGameTitleName,
                  OnEvent(this, &SmallGamePanel::OnUpdateSmallGameTitleNameCallBack));
    RegisterEvent(EventID::RestartSmallGame, OnEvent(this, &SmallGamePanel::RestartSmallGameCallBack));
    if (m_JumpBtn) m_JumpBtn->onClick += engine::Delegate<void()>(this, &SmallGamePanel::OnJumpBtnClick);
    if (m_AgainBtn) m_AgainBtn->onClick += engine::Delegate<void()>(this, &SmallGamePanel::OnAgainBtnClick);
}

void SmallGamePanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    LoadData();
    // Without a game the panel has closed itself: nothing may stay registered on it.
    if (!m_CurrentPlaySmallGameData) return;
    // The mask holds back taps until the start message below has gone out.
    if (m_MaskObj) m_MaskObj->SetActive(true);
    m_StartTime = engine::DateTime::Now();
    RegisterEvent(EventID::OnPassSmallGame, OnEvent(this, &SmallGamePanel::OnPassSmallGameMethod));
    RegisterEvent(Velorn::EngineEventID::OnApplicationQuit,
                  OnEvent(this, &SmallGamePanel::OnApplicationQuitCallBack));
    RegisterEvent(EventID::OnChangeSmallGameBtnState,
                  OnEvent(this, &SmallGamePanel::OnChangeSmallGameBtnState));
    // The scene loads asynchronously, so this message may go out before the scene's manager
    // listens. That manager then starts by its own timer, so the message isn't the sole way to
    // start a game.
    engine::tween::SequencePtr start = engine::tween::NewSequence();
    start->AppendInterval(kStartMessageDelay);
    start->AppendCallback(engine::tween::TweenCallback::Guarded(this, [this] {
        Velorn::EventSystem::S()->Send(EventID::OnSmallGameTipShowFinished);
        if (m_MaskObj) m_MaskObj->SetActive(false);
    }));
    start->SetTarget(this);
    Velorn::UIHelper::SetShown(m_TipsImg.get(), false);
    LevelReports::GameStart("newGame", "miniGameLevel", CurLevel());
}

// The chat level just won is one below the current level. On failure m_CurrentPlaySmallGameData
// stays null, which stops OnPanelOpen and keeps OnClose from reporting a game that never ran.
void SmallGamePanel::LoadData() {
    int level = CurLevel() - 1;
    m_CurrentPlaySmallGameData = SmallGameManager::S()->GetGameDataByLevel(level);
    if (!m_CurrentPlaySmallGameData) {
        engine::Debug::LogError("游戏数据为空" + std::to_string(level));
        CloseSelfPanel();
        return;
    }
    DataAnalySis(level);
}

// Needs m_CurrentPlaySmallGameData set: the report key, button, scene and title are all read from
// it.
void SmallGamePanel::DataAnalySis(int level) {
    LevelReports::StartPlay(UseReportKey());
    Velorn::UIHelper::SetShown(m_AgainBtn.get(), m_CurrentPlaySmallGameData->isShowAgainBtn);
    LoadGameScene();
    SetTitle(Velorn::TDLanguageTable::Get(m_CurrentPlaySmallGameData->gameName));
}

// At current level 8, the second game of the entry gives "7_1". Since a call also raises the
// count, build the key once per report and don't use it for a mere lookup.
std::string SmallGamePanel::UseReportKey() {
    std::string key = Velorn::Format("{0}_{1}", CurLevel() - 1, m_CurrentPlaySmallGameData->m_GameOrder);
    if (PlayerInfoData* record = LevelRecord()) record->UpdateLevelPassCount(key, 1);
    return key;
}

void SmallGamePanel::ReportEndPlay(const std::string& result) {
    LevelReports::EndPlay(UseReportKey(), result, m_StartTime);
}

// The title bar and the tip card carry the same text, also when a game retitles itself.
void SmallGamePanel::SetTitle(const std::string& text) {
    if (m_TitleText) m_TitleText->text = text;
    if (m_TipsText) m_TipsText->text = text;
}

void SmallGamePanel::SetButtonsShown(bool shown) {
    Velorn::UIHelper::SetShown(m_AgainBtn.get(), shown);
    Velorn::UIHelper::SetShown(m_JumpBtn.get(), shown);
}

std::shared_ptr<engine::AsyncOperation> SmallGamePanel::LoadGameScene() {
    if (!m_LoadedSceneName.empty()) return nullptr;
    std::string scene = m_CurrentPlaySmallGameData->SceneNameStr();
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    // The name is taken as soon as the load starts, not when it ends, so a second call in between
    // is turned away. If no load started, it stays empty and a later call can try again.
    if (load) m_LoadedSceneName = scene;
    return load;
}

std::shared_ptr<engine::AsyncOperation> SmallGamePanel::UnloadGameScene() {
    if (m_LoadedSceneName.empty()) return nullptr;
    std::string scene = std::move(m_LoadedSceneName);
    // A moved-from string has an unspecified value, and LoadGameScene relies on an empty name, so
    // it is cleared explicitly. This happens before the unload completes; waiting for that is up
    // to the caller.
    m_LoadedSceneName.clear();
    return engine::SceneManager::UnloadSceneAsync(scene);
}

void SmallGamePanel::RestartSmallGameCallBack(int key, const engine::ObjectArray& param) {
    RestartSmallGame();
}

void SmallGamePanel::RestartSmallGame() {
    if (m_IsPassed || !m_CurrentPlaySmallGameData) return;
    // Until the reloaded scene is there, another lose or again tap changes nothing: one scene.
    if (m_IsReloading) return;
    m_IsReloading = true;
    std::shared_ptr<engine::AsyncOperation> unload = UnloadGameScene();
    // With no unload there is no completion to wait for, so the load follows at once.
    if (!unload) {
        Reload();
        return;
    }
    unload->completed += WhileAlive([this] { Reload(); });
}

void SmallGamePanel::Reload() {
    // The game can be won or skipped while the old scene unloads. Loading now would leave a game
    // scene behind under the success panel.
    if (m_IsPassed) {
        m_IsReloading = false;
        return;
    }
    std::shared_ptr<engine::AsyncOperation> load = LoadGameScene();
    // The panel hears its own event and shows both buttons again, in case the game had hidden
    // them.
    Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{true});
    // Without a load no completion will come to clear the flag, and later restarts would be
    // refused for good.
    if (!load) {
        m_IsReloading = false;
        return;
    }
    load->completed += WhileAlive([this] { m_IsReloading = false; });
}

engine::Delegate<void(engine::AsyncOperation*)> SmallGamePanel::WhileAlive(std::function<void()> then) {
    return engine::Delegate<void(engine::AsyncOperation*)>::Guarded(
        this, [then = std::move(then)](engine::AsyncOperation*) { then(); });
}

void SmallGamePanel::OnPassSmallGameMethod(int key, const engine::ObjectArray& param) {
    // One pass per game: a second report (or one after a skip) neither opens a second success
    // panel nor reports the game's end again.
    if (m_IsPassed) return;
    LevelReports::GameEnd("success", "smallGameLevel", CurLevel(), true, "success");
    StartCoroutine(WaitToOpenSuccessPanel(), kRoutineName);
}

// Sets m_IsPassed before its first wait, so a skip or restart arriving during the wait is ignored.
// The level and the ad decision are also taken before the wait, so the notice and the ad that
// follows it rest on the same values.
engine::Routine SmallGamePanel::WaitToOpenSuccessPanel() {
    m_IsPassed = true;
    if (m_MaskObj) m_MaskObj->SetActive(true);
    const int level = CurLevel();
    const bool organicAd = LevelAds::OrganicInterReady(level);
    if (organicAd) LevelAds::ShowAdComing();
    co_await engine::WaitForSeconds{m_WaitToOpenSuccessPanel};
    if (m_MaskObj) m_MaskObj->SetActive(false);
    FinishPassedGame();
    StopCoroutine(kRoutineName);
    // Non-organic players get theirs from the success panel's continue.
    if (organicAd) LevelAds::PlayInterAdAfter("SuccessPanelInterAD", level, kInterAdDelay);
}

// Callers set m_IsPassed first. The pass is counted before the save, or the stored record would
// lack it and the same game would be offered again. Closing comes last and leads to the end report
// in OnClose.
void SmallGamePanel::FinishPassedGame() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::SuccessPanel);
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->PlaySound("WinSound");
    UnloadGameScene();
    if (PlayerInfoData* record = LevelRecord()) record->UpdateUserPassSmallGameCount();
    SaveLevelRecord();
    CloseSelfPanel();
}

void SmallGamePanel::OnJumpBtnClick() {
    if (m_IsPassed) return;
    // With the cheat flag on, the skip is granted without a video.
    if (GameplayMgr::CheatFlag()) {
        LookRewardADCallBackMethod(true);
        return;
    }
    Velorn::AdsMgr::S()->PlayRewardAd("SmallGamePanel_Jump",
                                      Velorn::Run<bool>(this, &SmallGamePanel::LookRewardADCallBackMethod),
                                      nullptr, LevelAds::kRewardPlacement);
}

// Unlike a win, a skip sends no GameEnd report and finishes without a wait.
void SmallGamePanel::LookRewardADCallBackMethod(bool clicked) {
    // A video that ends after the game was won counts nothing twice.
    if (m_IsPassed) return;
    m_IsPassed = true;
    FinishPassedGame();
}

// The abandoned attempt is reported before the restart. Non-organic players get the ad call at
// once, organic ones a notice first and the ad 1.5 seconds later. The restart doesn't wait for
// either.
void SmallGamePanel::OnAgainBtnClick() {
    if (m_IsPassed) return;
    ReportEndPlay("uncompleted");
    const int level = CurLevel();
    if (LevelAds::IsNonOrganicUser()) {
        LevelAds::PlayInterAd("SmallGamePanel_Again", level);
    } else if (LevelAds::OrganicInterReady(level)) {
        LevelAds::ShowAdComing();
        if (!GameplayMgr::CheatFlag())
            LevelAds::PlayInterAdAfter("SmallGamePanel_Again", level, kInterAdDelay);
    }
    RestartSmallGame();
}

// A missing argument or one that isn't a bool leaves the buttons as they are.
void SmallGamePanel::OnChangeSmallGameBtnState(int key, const engine::ObjectArray& param) {
    if (const bool* shown = engine::ArgAs<bool>(param, 0)) SetButtonsShown(*shown);
}

void SmallGamePanel::OnUpdateSmallGameTitleNameCallBack(int key, const engine::ObjectArray& param) {
    if (const std::string* title = engine::ArgAs<std::string>(param, 0)) SetTitle(*title);
}

void SmallGamePanel::OnApplicationQuitCallBack(int key, const engine::ObjectArray& param) {
    ReportEndPlay("uncompleted");
}

// The test is needed because ReportEndPlay reads the game's order to build its key.
void SmallGamePanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // The win and skip paths unloaded the scene before closing.
    if (m_CurrentPlaySmallGameData) ReportEndPlay("success");
}

}  // namespace Halvane::Game
