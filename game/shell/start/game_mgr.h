// GameMgr: the game's main actor on "[Game]/GameMgr", made on the first use of S() and kept for the
// process. Its creation opens the logo panel; its first frame starts the start process. Gameplay
// begins once both have finished (the logo's time is up and the last start node has run), in
// whichever order they finish. It also keeps the cloud level text the levels table pulled, for the
// player record.
#pragma once
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "framework/core/modules/module.h"

namespace Halvane::Game {

class GameMgr : public Velorn::AbstractModuleMgr {
  public:
    static constexpr const char* OBJECT_PATH = "[Game]/GameMgr";

    // Makes the manager on first use; nullptr once the application quits.
    static GameMgr* S();
    // The live manager or nullptr, never making one.
    static GameMgr* Existing() { return s_Instance.get(); }

    void InitGameMgr();
    void ShowLogoPanel();
    void StartGuide();
    // The levels table's cloud text: kept here, and given to the player record when it exists.
    void SetCloudLevelData(const std::string& data);
    // The kept cloud text when one was pulled in this run.
    std::optional<std::string> PulledCloudLevelData() const;

    // The two branches of the join: each counts once; the one that completes the count starts gameplay.
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    void OnGamePrivacyChecked(int key, const engine::ObjectArray& args);
    void OnSingletonInit() {}
    void OnPermissionCallBack(int key, const engine::ObjectArray& args) {}

    int gameplayInitSchedule() const { return m_GameplayInitSchedule; }

    bool showGuide = false;
    bool isCloudLevelPullSuccess = false;
    std::string cloudLevelPullSuccessData;

  protected:
    void OnActorAwake() override;
    void OnActorStart() override;

  private:
    void TryStartGameplay();
    // The levels table and the player record reach this manager through their hooks.
    void FillHooks();

    int m_GameplayInitSchedule = 0;
    static inline engine::Ref<GameMgr> s_Instance;
};

}  // namespace Halvane::Game
