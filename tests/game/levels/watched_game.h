// A small-game scene for tests, registered under a scheduled scene name: its manager counts the
// managers made and the starts it takes, and it has three variant objects.
#pragma once
#include <string>

#include "game/levels/small_game_mgr_base.h"

namespace testing_support {

class WatchedGameMgr : public Halvane::Game::SmallGameMgrBase {
  public:
    static inline int created = 0;
    static inline int starts = 0;
    // Game time of the first start, -1 before it.
    static inline float firstStart = -1;
    static void Forget() {
        created = 0;
        starts = 0;
        firstStart = -1;
    }
    bool Started() const { return IsStarting(); }

  protected:
    void Awake() override;
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) override;
};

// Registers the scene under `name`, after (and so instead of) what the game registered there.
void RegisterWatchedGame(const std::string& name);
// The manager of the loaded watched scene, or null.
WatchedGameMgr* WatchedGame();

}  // namespace testing_support
