// WoodenBlockPuzzle: a piece in one of the three slots. It owns its mask, one block view per filled
// mask cell (made from the block template inside the piece object), the orientation it was drawn
// with (restored when the rotator prop is cancelled) and its prop state. It sits on its slot anchor
// at scale 0.35 and is dragged at scale towards 1. A drop hands its block views to the board
// (ClearSelf); a discard releases them with the piece (DestroySelf).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/woodblock/wooden_block_base.h"
#include "game/woodblock/board/wooden_block_puzzle_data.h"

class WoodenblockMatrixCtrl;

class WoodenBlockPuzzle : public engine::Component {
  public:
    static constexpr float kHomeScale = 0.35f;
    // Units a second of the tweens home and to a spot.
    static constexpr float kTweenSpeed = 20.0f;

    // The prop states.
    static constexpr int kPopNormal = 0;
    static constexpr int kPopRemove = 1;
    static constexpr int kPopRotate = 2;

    // Scene-set: the block view template inside the piece object (kept hidden).
    engine::Ref<engine::GameObject> WoodenBlockBase;
    // The orientation as drawn (after the draw's mirror and turns).
    ::WoodenBlockPuzzleData m_OrginWoodenBlockPuzzleData;

    const std::vector<engine::Ref<::WoodenBlockBase>>& WoodenBlockBases() const { return woodenBlockBases; }
    ::WoodenBlockPuzzleData& WoodenBlockPuzzleData() { return m_WoodenBlockPuzzleData; }
    const ::WoodenBlockPuzzleData& WoodenBlockPuzzleData() const { return m_WoodenBlockPuzzleData; }
    int BlockPopState() const { return m_blockPopState; }
    void BlockPopState(int state) { m_blockPopState = state; }
    engine::Transform* Home() const { return m_Home.get(); }

    // Takes its own copy of the template's mask and sits on `home`.
    void Init(const ::WoodenBlockPuzzleData& tmpl, engine::Transform* home);
    // Rebuilds the block views from the current mask, x outer and y inner.
    void GenerateBlocks();
    // The mask only; the views are rebuilt by GenerateBlocks.
    void MirrorPuzzle();
    void RotatePuzzle();
    void SaveOrginWoodenBlockPuzzleData();
    void LoadOrginWoodenBlockPuzzleData();
    int GetBlockcount() const { return static_cast<int>(woodenBlockBases.size()); }

    // One drag step towards the point 4 units above the finger.
    void MoveWithTouch(engine::Vector3 screenPos);
    void BackToHome();
    void MoveTo(engine::Vector3 pos, float scale, bool isImmediately);

    // Whether the board under the piece takes it.
    bool IsCanGetDown();
    // Drops the piece on the board under it when it fits there.
    void PutAllBlockDown();
    void HighLightGround();
    void HighLightBlock();

    void SetShadowLayerIsOnUi(bool isOn);
    void DarkAllBlock(bool isCan);
    // Releases every block view (they fly off) and destroys the piece.
    void DestroySelf();
    // Forgets the block views (the board holds them now) and destroys the piece.
    void ClearSelf();

  private:
    // The board when the ground straight behind the piece takes it, with the point hit there.
    WoodenblockMatrixCtrl* BoardTakingIt(engine::Vector3& point) const;

    std::vector<engine::Ref<::WoodenBlockBase>> woodenBlockBases;
    ::WoodenBlockPuzzleData m_WoodenBlockPuzzleData;
    engine::Ref<engine::Transform> m_Home;
    int m_blockPopState = kPopNormal;
};
