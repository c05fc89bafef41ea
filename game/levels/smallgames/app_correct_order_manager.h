// AppCorrectOrderManager: the app-order memory game. Three icons stand in the top row while a
// countdown runs, then fly shuffled into the bottom row; the player drags them back into the top
// row in the order shown, and the right order wins. There is no loss. Lives and dies with its
// scene; its countdown timer and move listener go with it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class AppCorrectOrderManager : public SmallGameMgrBase {
  public:
    std::vector<engine::Ref<engine::GameObject>> TopGrid;
    // The sprite names of the top row's icons at the start: the right order.
    std::vector<std::string> gridChildName;
    std::vector<engine::Ref<engine::GameObject>> BottomGrid;
    std::vector<engine::Ref<engine::Image>> imgList;
    engine::Ref<engine::Text> m_CountDownText;
    int m_CountDownTime = 3;
    engine::Ref<engine::GameObject> m_MaskImg;

    engine::Routine ShowCountDown();
    void OnMoveItemSuccessMethod(int key, const engine::ObjectArray& param);
    bool IsSuccess() const;

  protected:
    void Start() override;
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) override;

  private:
    void OnCountDownTick(int tick);
};

}  // namespace Halvane::Game
