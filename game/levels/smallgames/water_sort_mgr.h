// WaterSortMgr: the water-sort game's rules over the bottles that are its direct children: a tap
// lifts a bottle, a second tap pours the lifted one into the tapped one when its top run fits, or
// shakes the tapped one and lowers the lifted one; the game is won when every bottle is empty or
// full of one colour. WaterBottleSceneMgr is the scene's manager.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/water_bottle.h"

namespace Halvane::Game {

class WaterSortMgr : public engine::Component {
  public:
    engine::Ref<engine::Camera> m_MainCam;
    engine::Ref<WaterBottle> m_CurrentClickBottle;
    std::vector<engine::Ref<WaterBottle>> m_WaterBottles;

    void CheckIsWin();
    // A tap on bottle `b` (one that takes taps).
    void OnBottleTapped(WaterBottle* b);

  protected:
    void Start() override;
    void Update() override;
};

class WaterBottleSceneMgr : public SmallGameMgrBase {};

// Registers the scene under its name.
void RegisterWaterSortScene();

}  // namespace Halvane::Game
