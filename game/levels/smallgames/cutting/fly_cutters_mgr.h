// FlyCuttersMgr: the fly-cutters board. A ball spins with knives stuck in it; each tap throws the
// next waiting knife into it. The last knife to stick wins; a knife that touches another in flight
// pauses the game and, half a second later, the whole board is made again. The scene manager of
// the FlyCutters scene.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/cutting/cutter.h"

namespace Halvane::Game {

class FlyCuttersMgr : public SmallGameMgrBase {
  public:
    // Where a waiting knife stands in `m_CutterContent`.
    static constexpr engine::Vector2 kWaitingPlace{0, -240};

    int flyCutterNum = 0;
    int obstaclesNum = 0;
    int angularSpeed = 0;
    std::vector<engine::Ref<Cutter>> m_Cutters;
    std::shared_ptr<engine::PrefabAsset> m_CutterPrefab;
    engine::Ref<engine::RectTransform> m_CutterContent;
    engine::Ref<engine::RectTransform> m_Ball;
    engine::Ref<engine::Text> m_BallText;
    engine::Ref<engine::GameObject> BallWinFx;
    bool isPause = false;

    // Clears the board and makes it again: new obstacle angles, every knife waiting.
    void Init();
    // The end of the pause after a failed throw.
    void OnRebuild(int);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
