/*
 * Moves the round from state to state and tells the observers. Each transition method writes the
 * new state before it notifies, so an observer that reads the state in its callback already sees
 * it. Start, resume, restart and revival are passing states: once the observers have returned, the
 * state becomes Playing, without a call of OnGamePlaying. Pause, death and game over stay until
 * another call changes them.
 */
#include "game/shell/dormant/gameplay/game_state_mgr.h"

#include <algorithm>
#include <any>

#include "framework/core/log/log.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Halvane::Game {

void GameStateMgr::AddObserver(IGameStateObserver* ob) {
    if (std::ranges::find(m_GameStateObserverList, ob) != m_GameStateObserverList.end()) {
        Velorn::Log::w("This observer has been added before");
        return;
    }
    m_GameStateObserverList.push_back(ob);
}

void GameStateMgr::RemoveObserver(IGameStateObserver* ob) {
    auto it = std::ranges::find(m_GameStateObserverList, ob);
    if (it == m_GameStateObserverList.end()) {
        Velorn::Log::w("This observer is not in list");
        return;
    }
    m_GameStateObserverList.erase(it);
}

template <class F>
void GameStateMgr::Notify(F&& call) {
    // The loop walks a copy because a callback may add or remove observers, which would invalidate
    // iterators into the member list. The second lookup skips an observer that an earlier callback
    // removed, since its object may be gone by then; one added meanwhile waits for the next
    // notice.
    const std::vector<IGameStateObserver*> observers = m_GameStateObserverList;
    for (IGameStateObserver* ob : observers) {
        if (std::ranges::find(m_GameStateObserverList, ob) != m_GameStateObserverList.end()) call(*ob);
    }
}

void GameStateMgr::StartGame(int level) {
    m_GameState = GameState::Start;
    Notify([level](IGameStateObserver& ob) { ob.OnGameStart(level); });
    Velorn::DataAnalysisMgr::CustomEvent(Velorn::DataAnalysisDefine::EVENTID_STARTLEVEL, std::any());
    m_GameState = GameState::Playing;
}

void GameStateMgr::PlayingGame() {
    m_GameState = GameState::Playing;
    Notify([](IGameStateObserver& ob) { ob.OnGamePlaying(); });
}

void GameStateMgr::PauseGame() {
    m_GameState = GameState::Paused;
    Notify([](IGameStateObserver& ob) { ob.OnGamePaused(); });
}

void GameStateMgr::ResumeGame() {
    m_GameState = GameState::Resumed;
    Notify([](IGameStateObserver& ob) { ob.OnGameResumed(); });
    m_GameState = GameState::Playing;
}

void GameStateMgr::EndGame(int level, int star) {
    m_GameState = GameState::GameOver;
    Notify([level, star](IGameStateObserver& ob) { ob.OnGameOver(level, star); });
}

void GameStateMgr::RestartGame() {
    m_GameState = GameState::Restarted;
    Notify([](IGameStateObserver& ob) { ob.OnGameRestarted(); });
    m_GameState = GameState::Playing;
}

void GameStateMgr::PlayerDead() {
    m_GameState = GameState::PlayerDead;
    Notify([](IGameStateObserver& ob) { ob.OnPlayerDead(); });
}

void GameStateMgr::PlayerRevived() {
    m_GameState = GameState::PlayerRevived;
    Notify([](IGameStateObserver& ob) { ob.OnPlayRevived(); });
    m_GameState = GameState::Playing;
}

// Changes the state without telling the observers; the answer is true for every state.
bool GameStateMgr::SetGameState(GameState state) {
    m_GameState = state;
    return true;
}

}  // namespace Halvane::Game
