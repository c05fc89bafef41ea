// The board controller's side of the props (bomb, rotator, clearer), of the game over and of the
// continue after losing.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/features/custom_vibration.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"
#include "game/woodblock/game_audio_mgr.h"
#include "game/woodblock/pop_type.h"
#include "game/woodblock/touch_x.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"
#include "game/woodblock/board/woodenblock_setting_data.h"

using Halvane::Game::EventID;

namespace {

// Where the pieces left at game over and the spare pieces of the lose view sit: one piece in the
// middle, two at the sides, a third between them.
constexpr int kLeftSingle = 4;
constexpr int kLeftFirst = 3;
constexpr int kLeftSecond = 5;
constexpr int kLeftThird = 4;
constexpr int kFirstSpare = 6;
constexpr int kBombHome = 1;
constexpr float kLeftScale = 0.7f;
// The bomb may snap to grid corners 2..8 on both axes: its 4 x 4 square stays on the board.
constexpr int kBombCornerMin = 2;
constexpr int kBombCornerMax = 8;
// Both bomb effects are set at this depth, while their x and y follow the snapped grid corner.
constexpr float kBombFxZ = -1;
constexpr float kLoseViewDelay = 1.5f;
constexpr float kRowDarkStep = 0.1f;
constexpr float kRowFlyAfterDark = 1.0f;
constexpr float kEndPanelDelay = 3.0f;

}  // namespace

// ---- Bomb ----

void WoodenblockMatrixCtrl::ChangeBoomAndPuzzle(bool isUseBoom) {
    // Bomb and pieces take turns on screen. The pieces are only deactivated, so they stay in their
    // slots and come back unchanged when the bomb is used or given up. The state passed to
    // ChangeFsmState is entered at the next step, so a caller such as UpdateBomb still finishes
    // its current pass.
    if (isUseBoom) {
        GenerateBomb();
        if (WoodenBlockBomb* bomb = m_BombInHome.get()) bomb->gameObject()->SetActive(true);
        for (WoodenBlockPuzzle* piece : GetPuzzlesList())
            piece->gameObject()->SetActive(false);
        ChangeFsmState(WoodenCtrlFsmState::Bomb, nullptr);
        return;
    }
    if (WoodenBlockBomb* bomb = m_BombInHome.get()) bomb->gameObject()->SetActive(false);
    for (WoodenBlockPuzzle* piece : GetPuzzlesList())
        piece->gameObject()->SetActive(true);
    ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
}

void WoodenblockMatrixCtrl::GenerateBomb() {
    // One bomb at a time waits at home: a second call recentres the existing one instead of making
    // another. UpdateBomb empties m_BombInHome when a bomb is dropped, and only then does this
    // make a new copy.
    if (WoodenBlockBomb* bomb = m_BombInHome.get()) {
        bomb->transform()->localPosition(engine::Vector3::zero());
        return;
    }
    engine::Transform* home = Anchor(kBombHome);
    if (!m_BombPre || !home) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(m_BombPre.get(), home->gameObject());
    copy->SetActive(true);
    copy->transform()->localPosition(engine::Vector3::zero());
    WoodenBlockBomb* bomb = copy->GetComponent<WoodenBlockBomb>();
    if (!bomb) return;
    m_BombInHome = bomb;
    bomb->Init(home);
}

bool WoodenblockMatrixCtrl::IsBombCanGetDown(engine::Vector3 rayPos) {
    // Adding half a cell before taking the cell under the point rounds to the nearest corner. With
    // the origin at (0, 0), the point (4.3, 6.7) becomes (4.8, 7.2), which lies in cell (4, 7), so
    // the bomb snaps to corner (4, 7).
    const engine::Vector3 b = origin();
    // The grid corner nearest to the point: corner (cx, cy) is the lower-left corner of that cell.
    const Vector2Pos corner = WoodenblockMatrixData::CellUnderPoint({rayPos.x + 0.5f, rayPos.y + 0.5f, 0}, b);
    const engine::Vector3 at{b.x + static_cast<float>(corner.x), b.y + static_cast<float>(corner.y),
                             kBombFxZ};
    // Both effects are moved even when the corner is out of range. PutDownBomb shows the explosion
    // without placing it, so it appears where the last call of this method left it; check the same
    // point here before dropping.
    if (engine::Transform* fx = m_BoomExplodeFx.get()) fx->position(at);
    if (engine::Transform* fx = m_BoomFx.get()) fx->position(at);
    Velorn::UIHelper::SetShown(m_BoomExplodeFx.get(), false);
    const auto inRange = [](int v) { return v >= kBombCornerMin && v <= kBombCornerMax; };
    if (!inRange(corner.x) || !inRange(corner.y)) {
        Velorn::UIHelper::SetShown(m_BoomFx.get(), false);
        return false;
    }
    Velorn::UIHelper::SetShown(m_BoomFx.get(), true);
    // The bomb is centred on a corner, but the model is asked by cell, so the cell to the lower
    // left of the corner is passed: corner (4, 7) gives cell (3, 6).
    HighLightBombBlock(corner.x - 1, corner.y - 1);
    return true;
}

void WoodenblockMatrixCtrl::HighLightBombBlock(int x_num, int y_num) {
    // The list is replaced, not extended, so it holds just the cells of the latest bomb position.
    // The same model call picks the cells in PutDownBomb, which keeps the preview and the blast
    // alike.
    m_BlockGroupHighLight = m_MyWoodenblockMatrixData->ExplodeEliminateBlocks(x_num, y_num);
}

std::vector<WoodenblockCell> WoodenblockMatrixCtrl::PutDownBomb(engine::Vector3 rayPos) {
    Velorn::UIHelper::SetShown(m_BoomExplodeFx.get(), true);
    Velorn::UIHelper::SetShown(m_BoomFx.get(), false);
    // Taking off half a cell gives the same cell as the preview: (4.3, 6.7) becomes (3.8, 6.2),
    // hence cell (3, 6), which is corner (4, 7) less one on each axis. The range is not tested
    // here, so IsBombCanGetDown has to have agreed first.
    const Vector2Pos cell =
        WoodenblockMatrixData::CellUnderPoint({rayPos.x - 0.5f, rayPos.y - 0.5f, 0}, origin());
    return m_MyWoodenblockMatrixData->ExplodeEliminateBlocks(cell.x, cell.y);
}

void WoodenblockMatrixCtrl::UpdateBomb() {
    // Each step does one of three things: with no bomb held it looks for a touch that begins on
    // one, while the touch lasts it drags the bomb, and once the touch ends it drops the bomb or
    // sends it home. A bomb sent home leaves the state at Bomb, so it can be taken again.
    WoodenBlockBomb* bomb = m_UsingBomb.get();
    if (!bomb) {
        m_PuzzleDataPressTime = 0;
        if (const auto touch = Halvane::Game::TouchX::GetTouchBegan(true)) {
            // A touch on an object without a bomb component leaves m_UsingBomb null, and the next
            // step looks again.
            if (engine::GameObject* target = touch->target.get())
                m_UsingBomb = target->GetComponent<WoodenBlockBomb>();
            if (WoodenBlockBomb* taken = m_UsingBomb.get()) woodblock_drag::Take(taken->transform());
        }
    } else if (Halvane::Game::TouchX::GetTouchStay()) {
        m_PuzzleDataPressTime += engine::Time::deltaTime();
        // Unlike a piece, the bomb has no tap time to outlast: it follows the finger from the
        // first held step with a nonzero delta time.
        if (m_PuzzleDataPressTime > 0) {
            bomb->MoveWithTouch(Halvane::Game::TouchX::curTouchPosition());
            bomb->IsCanGetDown();
        }
    } else {
        // A bomb let go before any held time was counted is neither dropped nor sent home, as it
        // has not been moved yet.
        if (m_PuzzleDataPressTime > 0 && bomb->IsCanGetDown()) {
            GameAudioMgr::S()->PlayOneShot(GameAudioClips::Pop_Bom);
            // Must be emptied before ChangeBoomAndPuzzle(false), which deactivates the bomb at
            // home: the one being dropped is still needed for PutDown below.
            m_BombInHome = nullptr;
            ChangeBoomAndPuzzle(false);
            Velorn::CustomVibration::Vibrate();
            for (const WoodenblockCell& cell : bomb->PutDown()) {
                // Model cell and view are removed together to keep them in step. The coordinates
                // are tested before they index the view grid, and a cell without a view is simply
                // skipped.
                cell->DestroyBlock();
                if (!WoodenblockMatrixData::BoardGrid::Contains(cell->x, cell->y)) continue;
                if (WoodenBlockBase* view = m_WoodenBlockBase[cell->x][cell->y].get()) view->DestroySelf();
            }
        } else if (m_PuzzleDataPressTime > 0) {
            bomb->BackToHome();
            GameAudioMgr::S()->PlayOneShot(GameAudioClips::PuzzleReturn);
        }
        SavePuzsle();
        m_UsingBomb = nullptr;
    }
    HightLightGroundAndClear();
    HightLightBlockAndClear();
}

// ---- Rotator and clearer ----

void WoodenblockMatrixCtrl::UsePopRotater() {
    for (WoodenBlockPuzzle* piece : GetPuzzlesList())
        piece->BlockPopState(WoodenBlockPuzzle::kPopRotate);
}

void WoodenblockMatrixCtrl::ResetCurPuzzleRotate() {
    for (WoodenBlockPuzzle* piece : GetPuzzlesList()) {
        // Pieces that have already left the rotate state are passed over, so their present turn is
        // kept; the others go back to the shape they were drawn with.
        if (piece->BlockPopState() != WoodenBlockPuzzle::kPopRotate) continue;
        piece->BlockPopState(WoodenBlockPuzzle::kPopNormal);
        piece->LoadOrginWoodenBlockPuzzleData();
    }
}

void WoodenblockMatrixCtrl::UsePopCleaner() {
    for (WoodenBlockPuzzle* piece : GetPuzzlesList())
        piece->DestroySelf();
    // DealNewSet is used rather than GeneratePuzzles because it does not write the record file;
    // the single write comes last, after the event's handlers have run.
    DealNewSet();
    Velorn::EventSystem::S()->Send(EventID::OnPopUsedOver,
                                   engine::ObjectArray{Halvane::Game::PopType::Clearer});
    // Written after the clearer button took the prop off the record and with the new set in the
    // slots, so that a restart neither gives the prop back nor deals the old set again.
    SavePuzsle();
    Halvane::Game::GameDataMgr::S()->Save();
}

// ---- Game over and continue ----

void WoodenblockMatrixCtrl::EnterOverWaiting() {
    ShowButtons(false);
    // The wait belongs to this controller: the callback is guarded by it and the connection is
    // handed to Keep.
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
        Velorn::Run<int>::Guarded(this, [this](int) { ShowLoseView(); }), kLoseViewDelay)));
}

void WoodenblockMatrixCtrl::ShowLoseView() {
    const auto left = GetPuzzlesList();
    auto show = [this](WoodenBlockPuzzle* piece, int anchor) {
        if (engine::Transform* at = Anchor(anchor)) piece->MoveTo(at->position(), kLeftScale, true);
    };
    // One piece goes to anchor 4, two go to 3 and 5, and three go to 3, 5 and 4 in list order.
    if (left.size() == 1) {
        show(left[0], kLeftSingle);
    } else if (left.size() >= 2) {
        show(left[0], kLeftFirst);
        show(left[1], kLeftSecond);
        if (left.size() >= 3) show(left[2], kLeftThird);
    }
    // Drops the entries of an earlier loss, which would otherwise come first and be dealt again by
    // OnLosePanelClick.
    m_SiglePuzzleLsit.clear();
    for (int a = kFirstSpare; a < kFirstSpare + kSlotCount; ++a) {
        engine::Transform* anchor = Anchor(a);
        if (!anchor || m_WoodenBlockPuzzleDataPres.empty()) continue;
        WoodenBlockPuzzle* spare = NewPuzzle(m_WoodenBlockPuzzleDataPres.front(), anchor);
        if (!spare) continue;
        spare->GenerateBlocks();
        m_SiglePuzzleLsit.emplace_back(spare);
    }
    Velorn::UIMgr::S()->OpenPanel(Halvane::Game::UIID::LosePanel);
}

void WoodenblockMatrixCtrl::OnLosePanelClick(int, const engine::ObjectArray& param) {
    const int* choice = engine::ArgAs<int>(param, 0);
    if (!choice) return;
    // Choice 0 continues the game with the spare pieces, and choice 1 ends it. Other values, or a
    // missing argument, change nothing.
    if (*choice == 0) {
        ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
        for (WoodenBlockPuzzle* piece : GetPuzzlesList())
            piece->DestroySelf();
        // The slots are emptied first, so a slot whose spare or anchor is missing ends up empty
        // instead of keeping a destroyed piece.
        m_WoodenBlockPuzzleCurLst.fill(nullptr);
        for (int k = 0; k < kSlotCount && static_cast<size_t>(k) < m_SiglePuzzleLsit.size(); ++k) {
            WoodenBlockPuzzle* spare = m_SiglePuzzleLsit[static_cast<size_t>(k)].get();
            engine::Transform* anchor = Anchor(k);
            if (!spare || !anchor) continue;
            m_WoodenBlockPuzzleCurLst[static_cast<size_t>(k)] = spare;
            spare->gameObject()->SetParent(anchor->gameObject(), true);
            spare->BackToHome();
        }
        // The spare pieces were paid for with the lose panel's reward: written at once, so that a
        // restart deals them again instead of the pieces that fitted nowhere.
        SavePuzsle();
        Halvane::Game::GameDataMgr::S()->Save();
    } else if (*choice == 1) {
        for (const engine::Ref<WoodenBlockPuzzle>& spare : m_SiglePuzzleLsit) {
            if (WoodenBlockPuzzle* piece = spare.get()) piece->DestroySelf();
        }
        ChangeFsmState(WoodenCtrlFsmState::Over, nullptr);
    }
}

void WoodenblockMatrixCtrl::EnterOver() {
    ShowButtons(false);
    Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
    if (record) record->SetSandCount(0);
    WoodenblockMatrixData& model = *m_MyWoodenblockMatrixData;
    // The score is copied before the model is reset. With a score of 1200 and a best of 1000,
    // lastScore and BestScore both become 1200 while CurScore is 0, so the final score is
    // afterwards found in the record.
    const int finalScore = model.CurScore;
    if (record) record->lastScore = finalScore;
    model.CurScore = 0;
    if (finalScore > model.BestScore) model.BestScore = finalScore;
    model.SaveData();
    Velorn::EventSystem::S()->Send(EventID::OnEliminateBlocks, engine::ObjectArray{0, 0, 0});
    for (WoodenBlockPuzzle* piece : GetPuzzlesList())
        piece->DestroySelf();
    m_WoodenBlockPuzzleCurLst.fill(nullptr);
    Velorn::Timer* timer = Velorn::Timer::S();
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            // The model is emptied at once, while the views wait for their timers. Here y counts
            // model rows from 0 up but view rows from the top down; the two differ within one
            // pass, yet the full loop covers the whole of both grids.
            if (const WoodenblockCell& cell = model.WoodenblockMatrixGroups()(x, y)) cell->DestroyBlock();
            // Rows darken from the top down, one every 0.1 s, and fly off a second after.
            const engine::Ref<WoodenBlockBase> view = m_WoodenBlockBase[x][kSize - 1 - y];
            // View row y = 3 from the top darkens at 0.3 s and flies off at 1.3 s.
            const float darkAt = static_cast<float>(y) * kRowDarkStep;
            Keep(Velorn::TimerConnection(
                timer->Post2Scale(Velorn::Run<int>::Guarded(this,
                                                            [view](int) {
                                                                // The view may be gone or already destroyed when the
                                                                // timer fires, so both are checked then and not when
                                                                // the timer is set.
                                                                WoodenBlockBase* block = view.get();
                                                                if (block && !block->isDestroyed)
                                                                    block->DarkSelf(true);
                                                            }),
                                  darkAt)));
            Keep(Velorn::TimerConnection(
                timer->Post2Scale(Velorn::Run<int>::Guarded(this,
                                                            [view](int) {
                                                                WoodenBlockBase* block = view.get();
                                                                if (block && !block->isDestroyed)
                                                                    block->DestroySelf();
                                                            }),
                                  darkAt + kRowFlyAfterDark)));
        }
    }
    Keep(Velorn::TimerConnection(
        timer->Post2Scale(Velorn::Run<int>::Guarded(this,
                                                    [this](int) {
                                                        Velorn::UIMgr::S()->OpenPanel(
                                                            Halvane::Game::UIID::GameEndPanel,
                                                            engine::ObjectArray{m_MyWoodenblockMatrixData});
                                                    }),
                          kEndPanelDelay)));
    // Runs before the timers above fire, so the result does not depend on the closing animation
    // being played to its end.
    Halvane::Game::GameDataMgr::S()->Save();
}

void WoodenblockMatrixCtrl::OnMapSettings(int, const engine::ObjectArray& param) {
    const auto* setting = engine::ArgAs<std::shared_ptr<WoodenblockSettingData>>(param, 0);
    if (!setting || !*setting) return;
    // The model is loaded first because the views are rebuilt from it. A missing or null setting
    // leaves the board as it was.
    m_MyWoodenblockMatrixData->LoadDataFromSetting(**setting);
    LoadBlocksFromMatrixData();
}
