// GameStateMgr: the state of a round of play (start, playing, paused, over ...) and the observers
// told of every change, in order of addition. A plain singleton that nothing in the game starts.
#pragma once
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class IGameStateObserver {
  public:
    virtual ~IGameStateObserver() = default;
    virtual void OnGameInit() = 0;
    virtual void OnGameStart(int levelIndex) = 0;
    virtual void OnGamePlaying() = 0;
    virtual void OnGamePaused() = 0;
    virtual void OnGameResumed() = 0;
    virtual void OnGameOver(int levelIndex, int star) = 0;
    virtual void OnGameRestarted() = 0;
    virtual void OnPlayerDead() = 0;
    virtual void OnPlayRevived() = 0;
};

class GameStateMgr : public Velorn::TSingleton<GameStateMgr> {
  public:
    enum class GameState {
        None = 0,
        Start = 1,
        Playing = 2,
        Paused = 3,
        Resumed = 4,
        Restarted = 5,
        PlayerDead = 6,
        PlayerRevived = 7,
        GameOver = 8
    };

    void Init() {}
    void RegisterEvents() {}
    // The caller keeps the observer alive while it is added; a second add or a remove of one not
    // added only warns.
    void AddObserver(IGameStateObserver* ob);
    void RemoveObserver(IGameStateObserver* ob);
    bool IsGameRunning() const { return m_GameState == GameState::Playing; }
    GameState gameState() const { return m_GameState; }

    void StartGame(int level);
    void PlayingGame();
    void PauseGame();
    void ResumeGame();
    void EndGame(int level, int star);
    void RestartGame();
    void PlayerDead();
    void PlayerRevived();
    bool SetGameState(GameState state);
    void ResetGameState() { m_GameState = GameState::None; }
    void OnGameOver(int level) {}
    void HandleMsgOnPlayerRevive(int key, const engine::ObjectArray& args) {}
    void HandleMsgOnPlayerDead(int key, const engine::ObjectArray& args) {}

  private:
    // Every observer added when the notice began, skipping those removed meanwhile.
    template <class F>
    void Notify(F&& call);

    GameState m_GameState = GameState::None;
    std::vector<IGameStateObserver*> m_GameStateObserverList;
};

}  // namespace Halvane::Game
