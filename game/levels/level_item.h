// LevelItem: one marker of the level map. It shows its level number and one look for the player's
// progress: locked, current or passed (or its special look instead). In cheat mode a tap on it
// moves the player to that level. A component of the marker in the map template.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class LevelItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> levelGo;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> passGo;
    engine::Ref<engine::GameObject> currentGo;
    int LevelNumber = 0;
    bool IsShowSpecialImg = false;
    engine::Ref<engine::GameObject> specialGo;
    engine::Ref<engine::Button> m_TestLevelBtn;
    // The marker numbers itself from its place: LevelNumber + startNum - its sibling index.
    bool isAutoSort = false;

    void Init(int startNum);

  private:
    void OnTestLevelBtnClick();
};

}  // namespace Halvane::Game
