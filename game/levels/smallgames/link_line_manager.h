// LinkLine_Manager: the link-line game's touch handling over its boxes: a press selects a box that
// may start a line, holding drags its line and links it to the first other free box under the
// touch, and the game is won when every box of the left column is linked. LinkLine_SceneMgr is
// the scene's manager.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/link_line_box.h"

namespace Halvane::Game {

class LinkLine_Manager : public engine::Component {
  public:
    std::vector<engine::Ref<LinkLine_Box>> linkLine_Boxes;
    engine::Ref<engine::GameObject> LeftContent;
    engine::Ref<LinkLine_Box> m_CurlinkLine_Box;

    void CheckWin();

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnPress(engine::Vector3 point);
    void OnHold(engine::Vector3 point);
};

class LinkLine_SceneMgr : public SmallGameMgrBase {};

// Registers the scene under its name.
void RegisterLinkLineScene();

}  // namespace Halvane::Game
