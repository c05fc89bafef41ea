// ChatModeHooks: what the gameplay start and the chat levels ask of the chat mode: its chat
// manager, the small-game schedule, whether a level has small games and whether they are done. The chat
// levels fill them in before the first frame. Unfilled, the game behaves as it does without a small-game
// schedule: every question whether the small games are done answers yes and no level has small games, so the
// chat level is always the next panel.
#pragma once
#include <functional>
#include <string>

namespace Halvane::Game {

struct ChatModeHooks {
    // ChatMgr.S.Init().
    static inline std::function<void()> initChatMgr;
    // SmallGameManager.S.Init().
    static inline std::function<void()> initSmallGameManager;
    // SmallGameManager.S.IsFinishedCurrentLevelAllSmalllGame().
    static inline std::function<bool()> isFinishedCurrentLevelAllSmalllGame;
    // SmallGameManager.S.IsFinishedSmallGameByLevelNumber(levelNumber).
    static inline std::function<bool(const std::string& levelNumber)> isFinishedSmallGameByLevelNumber;
    // SmallGameManager.S.IsCurrentLevelHaveSmallGame().
    static inline std::function<bool()> isCurrentLevelHaveSmallGame;

    static void InitChatMgr() {
        if (initChatMgr) initChatMgr();
    }
    static void InitSmallGameManager() {
        if (initSmallGameManager) initSmallGameManager();
    }
    static bool IsFinishedCurrentLevelAllSmalllGame() {
        return !isFinishedCurrentLevelAllSmalllGame || isFinishedCurrentLevelAllSmalllGame();
    }
    static bool IsFinishedSmallGameByLevelNumber(const std::string& levelNumber) {
        return !isFinishedSmallGameByLevelNumber || isFinishedSmallGameByLevelNumber(levelNumber);
    }
    static bool IsCurrentLevelHaveSmallGame() {
        return isCurrentLevelHaveSmallGame && isCurrentLevelHaveSmallGame();
    }
    // Forgets every hook (tests).
    static void Clear() {
        initChatMgr = nullptr;
        initSmallGameManager = nullptr;
        isFinishedCurrentLevelAllSmalllGame = nullptr;
        isFinishedSmallGameByLevelNumber = nullptr;
        isCurrentLevelHaveSmallGame = nullptr;
    }
};

}  // namespace Halvane::Game
