/*
 * Takes the game from loading to running through two flags. Init sets m_IsLoadingBarFinished,
 * which lets Update work; Update then polls the preloaders until StartFirstPanel sets
 * m_IsGameStart, and from the next frame it drives the game world. Event handlers work beside this
 * path: a pause stops the clock, a loss of focus saves the player data, and the remote config can
 * replace the cheat-video interval.
 */
#include "game/shell/gameplay/gameplay_mgr.h"

#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/remote_config_mgr.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/gameplay/asset_preloader_mgr.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/define.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/game_world_mgr.h"
#include "game/shell/gameplay/music_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/time/time_update_mgr.h"
#include "platform/firebase/remote_config.h"

namespace Halvane::Game {
namespace {

using Velorn::EventSystem;
using Velorn::OnEvent;

// The level the debug key L jumps to.
constexpr int kDebugJumpLevel = 29;

std::string LocalNowText() {
    return Velorn::CustomExtensions::ToStringEx(engine::DateTime::Now());
}

}  // namespace

void GameplayMgr::InitGameplay() {
    m_Mono = this;
    // The routine's first step runs inside this call.
    StartCoroutine(Init(), "GameplayMgr.Init");
}

engine::Routine GameplayMgr::Init() {
    // The records are set up before the frame gate opens further down, since ChooseFirstPanel
    // reads the player record to pick a panel.
    GameDataMgr::S()->Init();
    ChatModeHooks::InitChatMgr();
    AssetPreloaderMgr::S()->Init();
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->PlayBg("BGM", true, nullptr, -1);
    Keep(Velorn::Listen(Velorn::EngineEventID::OnApplicationQuit,
                        OnEvent(this, &GameplayMgr::ApplicationQuit)));
    Keep(Velorn::Listen(Velorn::EngineEventID::OnApplicationPauseChange,
                        OnEvent(this, &GameplayMgr::OnGamePauseChange)));
    Keep(Velorn::Listen(Velorn::EngineEventID::OnApplicationFocusChange,
                        OnEvent(this, &GameplayMgr::OnGameFocusChange)));
    Velorn::RemoteConfigMgr::S()->StartChecker(nullptr);
    ChatModeHooks::InitSmallGameManager();
    engine::Debug::Log("回传2");
    // Opens the gate at the top of Update. Steps that the first frame depends on belong above this
    // line.
    m_IsLoadingBarFinished = true;
    SplashADInit();
    if (!m_IsCheating) Velorn::AdsMgr::S()->ShowBanner("Banner0");
    // The only suspension point, with no work left after it. The co_await also makes this function
    // a coroutine, so removing it means changing how the routine is returned.
    co_await engine::WaitForFrame{};
}

void GameplayMgr::Start() {
    engine::Debug::Log("OnPemissionCallBack事件注册");
    // Both events are sent once by the SDK start-up; one sent before this registration is missed.
    Keep(Velorn::Listen(Velorn::SDKEventID::OnPemissionCallBack,
                        OnEvent(this, &GameplayMgr::SendSplitChannelData)));
    Keep(Velorn::Listen(Velorn::SDKEventID::OnFirebaseRemoteFinish,
                        OnEvent(this, &GameplayMgr::OnFirebaseRemoteFinish)));
}

void GameplayMgr::Update() {
    if (!m_IsLoadingBarFinished) return;
    // The frame that opens the first panel does not update the game world as well; that begins one
    // frame later.
    if (m_IsGameStart) {
        GameWorldMgr::S()->Update();
    } else if (AssetPreloaderMgr::S()->IsPreloaderDone()) {
        StartFirstPanel();
    }
    const float dt = engine::Time::deltaTime();
    // Both timers run only once loading has finished, and they keep falling below zero until
    // something restarts them.
    m_CheatPlayVideoTimer -= dt;
    m_CheckNetworkTimer -= dt;
    // The network timer starts at 0, so the first tap after any time has passed checks at once and
    // sets it to 1. A tap 0.4 seconds later finds 0.6 and is ignored; the next check needs a value
    // below 0.
    if (engine::Input::GetMouseButtonDown(0) && m_CheckNetworkTimer < 0) {
        m_CheckNetworkTimer = m_CheckNetworkInterval;
        CheckNetworkState();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::L) && DebugKeys::Enabled()) {
        // Without a player record the level stays as it is, but the panels still switch.
        if (PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData())
            record->UpdateLevel(kDebugJumpLevel);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
        Velorn::UIMgr::S()->OpenTopPanel(UIID::SmallGamePanel);
    }
}

void GameplayMgr::StartFirstPanel() {
    // Update calls this step only while the flag is false, so setting it here makes the step run
    // once.
    m_IsGameStart = true;
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    MusicMgr::S()->PlayBgMusic();
    GameWorldMgr::S()->Init();
    Velorn::UIMgr::S()->OpenPanel(ChooseFirstPanel());
}

// Unfinished small games go before the chat level. At level 5 with its chat not yet passed, the
// small games of level "4" decide; once the chat is passed, those of level 5 itself do. Either
// way, finished games lead to MainGamePanel and unfinished ones to SmallGamePanel.
UIID GameplayMgr::ChooseFirstPanel() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    if (!record) return UIID::MainGamePanel;
    bool chatIsNext =
        record->UserIsPassCurrentLevelChat()
            ? ChatModeHooks::IsFinishedCurrentLevelAllSmalllGame()
            : ChatModeHooks::IsFinishedSmallGameByLevelNumber(std::to_string(record->curLevel - 1));
    return chatIsNext ? UIID::MainGamePanel : UIID::SmallGamePanel;
}

// Asking has a side effect: a true answer uses up the turn and restarts the countdown, so call it
// only when the video is really about to be shown. With the interval at 120, a second call right
// after a true one answers false. A timer at exactly 0 still answers false.
bool GameplayMgr::CheckCheatVideoCanShow() {
    if (m_CheatPlayVideoTimer >= 0) return false;
    m_CheatPlayVideoTimer = m_CheatPlayVideoInterval;
    return true;
}

void GameplayMgr::CheckNetworkState() {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return;
    // Keeps further taps from opening the panel again while it is already up.
    if (isNetworkPanelShowing) return;
    Velorn::UIMgr::S()->OpenTopPanel(UIID::CheckNetWorkPanel);
}

void GameplayMgr::SplashADInit() {
    Keep(Velorn::Listen(EventID::OnLoadSplashADMgrFinished,
                        OnEvent(this, &GameplayMgr::OnLoadSplashADMgrFinishedCallBack)));
    isFocusState = false;
}

void GameplayMgr::OnLoadSplashADMgrFinishedCallBack(int key, const engine::ObjectArray& param) {
    engine::PlayerPrefs::SetInt(Define::SplashADFirstPlayed, 0);
}

void GameplayMgr::SendSplitChannelData(int key, const engine::ObjectArray& param) {
    engine::Debug::Log("回传1");
    Velorn::DataAnalysisMgr::CustomEventDic(
        "split_channel", Velorn::EventParams{{"channel", Velorn::CustomExtensions::GetSDKChannel()}});
}

// A missing, unreadable or non-finite value leaves the timer and the interval as they were, 120
// seconds by default.
void GameplayMgr::OnFirebaseRemoteFinish(int key, const engine::ObjectArray& param) {
    std::optional<std::string> text = platform::RemoteConfig::GetString(CHEAT_VIDEO_REMOTE_KEY);
    if (!text) return;
    std::optional<float> seconds = Velorn::Helper::TryParseFloat(*text);
    // NaN would fail the >= 0 test in CheckCheatVideoCanShow and let the video through at every
    // call, while positive infinity would never count down.
    if (!seconds || !std::isfinite(*seconds)) return;
    // The running countdown is replaced too: with 100 seconds left, a remote value of 30 leaves
    // 30.
    m_CheatPlayVideoTimer = *seconds;
    m_CheatPlayVideoInterval = *seconds;
}

void GameplayMgr::OnGamePauseChange(int key, const engine::ObjectArray& args) {
    const bool* paused = engine::ArgAs<bool>(args, 0);
    // Without a bool as first argument the clock keeps its present state.
    if (!paused) return;
    if (*paused)
        TimeUpdateMgr::S()->Pause();
    else
        TimeUpdateMgr::S()->Resume();
}

void GameplayMgr::OnGameFocusChange(int key, const engine::ObjectArray& args) {
    const bool* focus = engine::ArgAs<bool>(args, 0);
    if (!focus) return;
    isFocusState = *focus;
    Velorn::DataAnalysisMgr* analytics = Velorn::DataAnalysisMgr::TryS();
    if (isFocusState) {
        if (analytics) {
            analytics->CustomEventDurationStart("ta_app_start");
            analytics->CustomEventDurationStart("ta_app_end");
        }
        // Logs the time since focus was last lost, 45 for an absence of 45 seconds. Before the
        // first loss the stored text is empty and counts as the earliest date, so the number is
        // huge.
        engine::Debug::Log("倒计时" + std::to_string(GetSecondsPass(LocalNowText(), SplashAD_CD_Timer)));
        engine::Debug::Log("总计时" + Velorn::NumberText(SplashAD_PlayCD));
        return;
    }
    if (analytics) {
        analytics->CustomEventDuration("ta_app_start", 0);
        analytics->CustomEventDuration("ta_app_end", 0);
    }
    SplashAD_CD_Timer = LocalNowText();
    // The one place in this class that saves; ApplicationQuit does nothing, so progress is written
    // when the player leaves the window.
    GameDataMgr::S()->Save();
}

// The second time is taken from the first: 10:00:45 and 10:00:00 give 45, the other way round -45.
// Fractions are dropped, so 45.9 gives 45 and -45.9 gives -45.
int64_t GameplayMgr::GetSecondsPass(const std::string& older, const std::string& newer) {
    auto read = [](const std::string& text) {
        return text.empty() ? engine::DateTime::MinValue() : Velorn::CustomExtensions::Parse2DateTime(text);
    };
    return static_cast<int64_t>(std::trunc((read(older) - read(newer)).TotalSeconds()));
}

}  // namespace Halvane::Game
