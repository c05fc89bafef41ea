// UIMsgHandler: an observer of the round's state that does nothing yet; UIMessageController: its
// scene-component counterpart. Nothing in the game starts either.
#pragma once
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "game/shell/dormant/gameplay/game_state_mgr.h"

namespace Halvane::Game {

class UIMsgHandler : public Velorn::TSingleton<UIMsgHandler>, public IGameStateObserver {
  public:
    void Init() { GameStateMgr::S()->AddObserver(this); }
    void HandleEvent(int key, const engine::ObjectArray& param) {}

    void OnGameInit() override {}
    void OnGameStart(int levelIndex) override {}
    void OnGamePlaying() override {}
    void OnGamePaused() override {}
    void OnGameResumed() override {}
    void OnGameOver(int levelIndex, int star) override {}
    void OnGameRestarted() override {}
    void OnPlayerDead() override {}
    void OnPlayRevived() override {}
};

class UIMessageController : public Velorn::TMonoSingleton<UIMessageController> {
  public:
    void Init() {}
};

}  // namespace Halvane::Game
