// GameplayMgr: the game after start-up. Its start loads the player record and starts the game
// services; on its first frame with the assets preloaded it closes the logo panel, switches the
// music, starts the game world and opens the first panel (the chat level or the small games of the
// level). From then on it drives the game world every frame, counts down the cheat-video interval,
// checks the network on a touch (at most once a second) and answers one debug key. It also hears the
// focus, pause and SDK start-up events. A component singleton made at the end of start-up.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "framework/core/singletons/singleton.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

class GameplayMgr : public Velorn::TMonoSingleton<GameplayMgr> {
  public:
    static constexpr const char* CHEAT_VIDEO_REMOTE_KEY = "RewardVideo_special";

    void InitGameplay();
    // Restarts the cheat-video countdown and answers true once it has run out.
    bool CheckCheatVideoCanShow();
    void CheckNetworkState();
    void PlaySplashAD() {}
    // The panel the first-panel step opens for the player record as it stands now.
    static UIID ChooseFirstPanel();
    // (older - newer) in whole seconds, truncated toward zero; an empty text is the earliest date.
    static int64_t GetSecondsPass(const std::string& older, const std::string& newer);

    engine::Transform* EntityRoot() const { return m_EntityRoot.get(); }
    void EntityRoot(engine::Transform* value) { m_EntityRoot = value; }
    GameplayMgr* Mono() const { return m_Mono.get(); }
    void Mono(GameplayMgr* value) { m_Mono = value; }
    bool IsCheating() const { return m_IsCheating; }
    // No code of the game sets it: it is the data of a gameplay manager placed in a scene.
    void IsCheating(bool value) { m_IsCheating = value; }
    // The flag of the gameplay manager there is; false while there is none.
    static bool CheatFlag() {
        GameplayMgr* gameplay = Existing();
        return gameplay && gameplay->m_IsCheating;
    }

    bool isLoadingBarFinished() const { return m_IsLoadingBarFinished; }
    bool isGameStart() const { return m_IsGameStart; }
    float cheatPlayVideoTimer() const { return m_CheatPlayVideoTimer; }
    float cheatPlayVideoInterval() const { return m_CheatPlayVideoInterval; }

    float SplashAD_PlayCD = 0;
    float SplashAD_FirstPlay = 0;
    float SplashAD_IsPlay = 0;
    std::string SplashAD_CD_Timer;
    bool isFocusState = false;
    // Set and cleared by the network panel while it is open.
    bool isNetworkPanelShowing = false;
    // No code sets it: a manager placed in a scene may carry it (no banner, no special video).
    bool m_IsCheating = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine Init();
    void SplashADInit();
    void StartFirstPanel();
    void OnLoadSplashADMgrFinishedCallBack(int key, const engine::ObjectArray& param);
    void SendSplitChannelData(int key, const engine::ObjectArray& param);
    void OnFirebaseRemoteFinish(int key, const engine::ObjectArray& param);
    void OnGamePauseChange(int key, const engine::ObjectArray& args);
    void OnGameFocusChange(int key, const engine::ObjectArray& args);
    void ApplicationQuit(int key, const engine::ObjectArray& args) {}

    engine::Ref<engine::Transform> m_EntityRoot;
    bool m_IsLoadingBarFinished = false;
    bool m_IsGameStart = false;
    engine::Ref<GameplayMgr> m_Mono;
    float m_CheatPlayVideoTimer = 120;
    float m_CheatPlayVideoInterval = 120;
    float m_CheckNetworkTimer = 0;
    float m_CheckNetworkInterval = 1;
};

}  // namespace Halvane::Game
