/*
 * Carries the bomb through its drag and its drop. The questions about the board start with
 * GroundBehind, which gives the point behind the bomb, and the board controller, looked up afresh
 * on each call, decides what that point means.
 */
#include "game/woodblock/wooden_block_bomb.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/pop_type.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/wooden_block_puzzle.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

void WoodenBlockBomb::Init(engine::Transform* homeTransform) {
    m_Home = homeTransform;
    m_Animator = GetComponentInChildren<engine::Animator>(true);
}

void WoodenBlockBomb::MoveWithTouch(engine::Vector3 pos) {
    woodblock_drag::FollowFinger(transform(), pos);
}

// Home is local zero, the origin of the bomb's parent. Dividing the distance by the speed makes a
// longer way take proportionally longer.
void WoodenBlockBomb::BackToHome() {
    engine::Transform* t = transform();
    engine::tween::LocalMove(t, engine::Vector3::zero(),
                             t->localPosition().magnitude() / WoodenBlockPuzzle::kTweenSpeed)
        ->SetEase(engine::tween::Ease::OutQuad);
}

bool WoodenBlockBomb::IsCanGetDown() {
    engine::Vector3 point;
    WoodenblockMatrixCtrl* board = WoodenblockMatrixCtrl::Find();
    // The order matters: the board is asked only after GroundBehind has filled `point`.
    return board && woodblock_drag::GroundBehind(transform(), point) && board->IsBombCanGetDown(point);
}

std::vector<WoodenblockCell> WoodenBlockBomb::PutDown() {
    transform()->localScale(engine::Vector3::one());
    engine::Vector3 point;
    const bool onBoard = woodblock_drag::GroundBehind(transform(), point);
    // The use is reported even when no board is behind the bomb, so a caller that wants to keep
    // the prop must ask IsCanGetDown first.
    Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnPopUsedOver,
                                   engine::ObjectArray{Halvane::Game::PopType::Bomb});
    // The point was taken before this, so the blast below needs nothing more from the bomb.
    engine::Object::Destroy(gameObject());
    WoodenblockMatrixCtrl* board = WoodenblockMatrixCtrl::Find();
    if (!onBoard || !board) return {};
    return board->PutDownBomb(point);
}
