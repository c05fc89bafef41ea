// WoodenBlockBomb: the bomb prop as a scene object on the second piece slot. The board's Bomb state
// drags it after the finger, asks whether the board takes it where it is, and drops it: the drop
// reports the prop used, removes the bomb and answers the board cells the blast cleared.
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/woodblock/board/woodenblock_matrix_group.h"

class WoodenBlockBomb : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_Home;
    engine::Ref<engine::Animator> m_Animator;

    void Init(engine::Transform* homeTransform);
    void MoveWithTouch(engine::Vector3 pos);
    void BackToHome();
    // Aims at the board behind the bomb; false when there is no board or the corner is refused.
    bool IsCanGetDown();
    // The board cells the blast cleared; nothing when no board is behind the bomb.
    std::vector<WoodenblockCell> PutDown();
};
