// CuttingSushiManager: the sushi row's run. Once the small-game panel's tip has shown, the knife and
// the camera glide right at moveSpeed until the knife reaches maxX, which wins the game (sent once).
// Without the tip nothing moves. The scene singleton of the CuttingSushi scene; its listener goes
// with it.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class CuttingSushiManager : public Velorn::TMonoSingleton<CuttingSushiManager> {
  public:
    std::vector<engine::Ref<engine::GameObject>> goList;
    float moveSpeed = 0;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> knife;
    float maxX = 30;
    bool isSend = false;
    engine::Ref<engine::GameObject> sushiParent;

    bool isStarting() const { return m_IsStarting; }
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param);

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool m_IsStarting = false;
};

}  // namespace Halvane::Game
