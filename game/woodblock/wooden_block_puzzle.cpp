/*
 * Keeps a piece as a shape mask plus the block views built from it, and carries both from the home
 * slot to the board. Init copies the mask and builds the views; during a drag MoveWithTouch moves
 * the piece and the highlight calls show where it would land. Highlighting, asking and dropping
 * all go through BoardTakingIt, so they agree on the spot. A change to the mask shows only after
 * GenerateBlocks has run again.
 */
#include "game/woodblock/wooden_block_puzzle.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/pop_type.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace {

constexpr int kSize = ::WoodenBlockPuzzleData::Size;
constexpr int kAnchor = ::WoodenBlockPuzzleData::Anchor;

}  // namespace

void WoodenBlockPuzzle::Init(const ::WoodenBlockPuzzleData& tmpl, engine::Transform* home) {
    // Inside this class WoodenBlockBase is the template member, so the type has to be written
    // ::WoodenBlockBase. The template itself stays hidden and only its copies are switched on.
    if (engine::GameObject* blockTemplate = WoodenBlockBase.get()) blockTemplate->SetActive(false);
    m_WoodenBlockPuzzleData = tmpl;
    m_Home = home;
    if (home) gameObject()->SetParent(home->gameObject(), true);
    transform()->localPosition(engine::Vector3::zero());
    GenerateBlocks();
    transform()->localScale({kHomeScale, kHomeScale, kHomeScale});
    // This snapshot is what LoadOrginWoodenBlockPuzzleData returns to after turns or mirroring.
    SaveOrginWoodenBlockPuzzleData();
}

// Rebuilds all views from the mask. The old blocks are destroyed first, so calling it again does
// not stack a second set on the piece; without a template the piece is left with no blocks.
void WoodenBlockPuzzle::GenerateBlocks() {
    for (const engine::Ref<::WoodenBlockBase>& view : woodenBlockBases) {
        if (::WoodenBlockBase* block = view.get()) engine::Object::Destroy(block->gameObject());
    }
    woodenBlockBases.clear();
    engine::GameObject* blockTemplate = WoodenBlockBase.get();
    if (!blockTemplate) return;
    const auto& mask = m_WoodenBlockPuzzleData.PuzzleData();
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            if (!mask[x][y]) continue;
            engine::GameObject* copy = engine::GameObject::Instantiate(blockTemplate, gameObject());
            copy->SetActive(true);
            // The anchor cell lands on the piece's origin, and the cell one to its right at (1, 0,
            // 0). GroundBehind starts from that same origin, so the point it finds is the one
            // behind the anchor cell.
            copy->transform()->localPosition(
                {static_cast<float>(x - kAnchor), static_cast<float>(y - kAnchor), 0});
            auto* view = copy->GetComponent<::WoodenBlockBase>();
            if (!view) continue;
            // Gives the copy its own materials; until then lighting or greying it has no effect.
            view->Init();
            woodenBlockBases.emplace_back(view);
        }
    }
}

void WoodenBlockPuzzle::MirrorPuzzle() {
    m_WoodenBlockPuzzleData.Mirror();
}

// Like MirrorPuzzle, this changes the mask alone: the blocks on show keep their old places until
// GenerateBlocks runs, while BoardTakingIt already tests the new shape.
void WoodenBlockPuzzle::RotatePuzzle() {
    m_WoodenBlockPuzzleData.RotateCounterClockwise();
}

void WoodenBlockPuzzle::SaveOrginWoodenBlockPuzzleData() {
    m_OrginWoodenBlockPuzzleData = m_WoodenBlockPuzzleData;
}

void WoodenBlockPuzzle::LoadOrginWoodenBlockPuzzleData() {
    m_WoodenBlockPuzzleData = m_OrginWoodenBlockPuzzleData;
    GenerateBlocks();
    // The turn has been undone, so a later drop must not report the rotator as used.
    m_blockPopState = kPopNormal;
}

void WoodenBlockPuzzle::MoveWithTouch(engine::Vector3 screenPos) {
    engine::Transform* t = transform();
    woodblock_drag::FollowFinger(t, screenPos);
    const float s = t->localScale().x;
    // Grows the piece towards full size by a share of what is missing: at 60 frames a second the
    // share is 0.25, so a scale of 0.5 becomes 0.625. The scale is uniform, so x stands for all
    // three axes.
    const float scaled = s + (1 - s) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 15);
    t->localScale({scaled, scaled, scaled});
}

void WoodenBlockPuzzle::BackToHome() {
    engine::Transform* t = transform();
    // One duration serves both tweens, so the piece reaches its slot and its home size together.
    const float duration = t->localPosition().magnitude() / kTweenSpeed;
    engine::tween::LocalMove(t, engine::Vector3::zero(), duration)->SetEase(engine::tween::Ease::OutQuad);
    engine::tween::Scale(t, kHomeScale, duration)->SetEase(engine::tween::Ease::OutQuad);
}

// `pos` is a world position, unlike the local one that BackToHome moves to. The immediate form
// sets place and scale at once and starts no tween.
void WoodenBlockPuzzle::MoveTo(engine::Vector3 pos, float scale, bool isImmediately) {
    engine::Transform* t = transform();
    if (isImmediately) {
        t->position(pos);
        t->localScale({scale, scale, scale});
        return;
    }
    const float moveTime = engine::Vector3::Distance(t->position(), pos) / kTweenSpeed;
    const float scaleTime = t->localPosition().magnitude() / kTweenSpeed;
    engine::tween::Move(t, pos, moveTime)->SetEase(engine::tween::Ease::OutQuad);
    engine::tween::Scale(t, scale, scaleTime)->SetEase(engine::tween::Ease::OutQuad);
}

// Answers the board only if it accepts the piece at the spot behind it, otherwise null. `point`
// may be filled even when the answer is null, so it counts only together with a board.
WoodenblockMatrixCtrl* WoodenBlockPuzzle::BoardTakingIt(engine::Vector3& point) const {
    WoodenblockMatrixCtrl* board = WoodenblockMatrixCtrl::Find();
    if (!board || !woodblock_drag::GroundBehind(transform(), point)) return nullptr;
    return board->isPuzzleCanGetDown(point, m_WoodenBlockPuzzleData) ? board : nullptr;
}

bool WoodenBlockPuzzle::IsCanGetDown() {
    engine::Vector3 point;
    return BoardTakingIt(point) != nullptr;
}

void WoodenBlockPuzzle::PutAllBlockDown() {
    // The drag only approaches full size. At a scale of 0.9 a block two cells from the anchor
    // would sit 1.8 units away instead of 2.
    transform()->localScale(engine::Vector3::one());
    engine::Vector3 point;
    WoodenblockMatrixCtrl* board = BoardTakingIt(point);
    if (!board) return;
    // The rotator is used up only once the board is known to take the piece. Resetting the state
    // first keeps the same turn from being reported twice.
    if (m_blockPopState == kPopRotate) {
        m_blockPopState = kPopNormal;
        Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnPopUsedOver,
                                       engine::ObjectArray{Halvane::Game::PopType::Rotator});
    }
    board->PutDownPuzzle(point, this);
    SetShadowLayerIsOnUi(false);
}

void WoodenBlockPuzzle::HighLightGround() {
    engine::Vector3 point;
    // A spot the board refuses gets no highlight, so what lights up is a spot where a drop would
    // be accepted.
    if (WoodenblockMatrixCtrl* board = BoardTakingIt(point))
        board->HighLightGround(point, m_WoodenBlockPuzzleData);
}

void WoodenBlockPuzzle::HighLightBlock() {
    engine::Vector3 point;
    if (WoodenblockMatrixCtrl* board = BoardTakingIt(point)) board->HighLightBlock(point, this);
}

void WoodenBlockPuzzle::SetShadowLayerIsOnUi(bool isOn) {
    for (const engine::Ref<::WoodenBlockBase>& view : woodenBlockBases) {
        if (::WoodenBlockBase* block = view.get()) block->SetShadowLayerIsOnUi(isOn);
    }
}

void WoodenBlockPuzzle::DarkAllBlock(bool isCan) {
    for (const engine::Ref<::WoodenBlockBase>& view : woodenBlockBases) {
        if (::WoodenBlockBase* block = view.get()) block->DarkSelf(isCan);
    }
}

void WoodenBlockPuzzle::DestroySelf() {
    for (const engine::Ref<::WoodenBlockBase>& view : woodenBlockBases) {
        ::WoodenBlockBase* block = view.get();
        if (!block) continue;
        // Destroying the piece would take its children along, so each block is detached first,
        // keeping its place in the world, and then falls on its own.
        block->gameObject()->SetParent(nullptr, true);
        block->DestroySelf();
    }
    woodenBlockBases.clear();
    engine::Object::Destroy(gameObject());
}

// Removes the piece without the throw: blocks still parented to it go with it, while blocks moved
// to another parent stay.
void WoodenBlockPuzzle::ClearSelf() {
    woodenBlockBases.clear();
    engine::Object::Destroy(gameObject());
}
