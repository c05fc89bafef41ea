// CloseClockManager: the close-the-clock game. The clock must be tapped 4, 5 or 6 times (drawn at
// the start); the counter shows the taps left and the last one wins. There is no loss. Lives and
// dies with its scene; its OnClickClock listener goes with it.
#pragma once
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class CloseClockManager : public SmallGameMgrBase {
  public:
    int NeedClickCount = 0;
    int currentClickCount = 0;
    engine::Ref<engine::Text> m_RemainCountText;

    void OnClickClockMethod(int key, const engine::ObjectArray& param);

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
