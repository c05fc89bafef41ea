// FindTheStarMgr: the small game that stands in for every scheduled game whose own scene is not
// built yet: a row of symbols, and the player taps the star. The right tap wins; a wrong one loses,
// and the scene is reloaded for another try. Taps before the start count for nothing. Its scene
// holds two variants (three and four symbols); the schedule picks one.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class FindTheStarMgr : public SmallGameMgrBase {
  public:
    engine::Ref<engine::Text> m_PromptText;

    // A tap on a symbol of the shown variant.
    void OnSymbolTap(bool isStar);
    bool isOver() const { return m_IsOver; }

  protected:
    void Awake() override;

  private:
    engine::Routine LoseAndRestart();
    bool m_IsOver = false;
};

// Registers the game's scene under the name of every small-game scene that has none yet.
void RegisterStandInSmallGameScenes();
// Registers it under `name`, in place of whatever scene had that name.
void RegisterStandInSmallGameScene(const std::string& name);

}  // namespace Halvane::Game
