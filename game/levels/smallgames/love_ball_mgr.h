// LoveBallMgr: the manager of the love-ball scene. Besides the base's variant and start, it keeps
// the drawing (the LineCreator object) hidden until the game starts, so nothing can be drawn
// before then.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class LoveBallMgr : public SmallGameMgrBase {
  public:
    // The object that holds the line creator of the level shown.
    engine::Ref<engine::GameObject> LineCreator;

  protected:
    void Awake() override;
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) override;
};

// Registers the scene under its name, with its layers.
void RegisterLoveBallScene();

}  // namespace Halvane::Game
