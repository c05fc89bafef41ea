// The board controller's tutorial: the prepared boards of steps 0 to 4 and the Guid state, in which
// a step's pieces are placed without score, new sets or game over.
#include "engine/core/game_object.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/analytics/up_event_mgr.h"
#include "game/woodblock/touch_x.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

using Halvane::Game::EventID;

namespace {

// The step whose lessons the HUD gives on a board played as a normal game once they are over.
constexpr int kLessonStep = 4;
// The last step the board plays in the Guid state, and the rotator step among them.
constexpr int kLastBoardStep = 3;
constexpr int kRotatorStep = 3;
// After step 1 the tutorial goes straight to the lessons.
constexpr int kStepBeforeLessons = 1;
constexpr float kStepEndDelay = 2.0f;

Halvane::Game::PlayerInfoData* Record() {
    return Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
}

}  // namespace

void WoodenblockMatrixCtrl::LoacStatByGuid() {
    const Halvane::Game::PlayerInfoData* record = Record();
    if (!record) return;
    const int g = record->guidNum, s = record->sonGuidNum;
    auto loadStep = [this](int step) {
        if (step < 0 || static_cast<size_t>(step) >= m_WoodenblockGuidStepData.size()) {
            Velorn::Log::e("WoodenblockMatrixCtrl: there is no tutorial step {0}", step);
            return;
        }
        m_MyWoodenblockMatrixData->LoadDataFromGuid(m_WoodenblockGuidStepData[static_cast<size_t>(step)]);
    };
    if (g == kLessonStep && s == 2) {
        loadStep(kLessonStep);
        LoadBlocksFromMatrixData();
        ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
    } else if (s != 0 || g > kLastBoardStep) {
        if (g > kLessonStep) {
            LoadBlocksFromMatrixData();
            ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
        }
    } else {
        loadStep(g);
        LoadBlocksFromMatrixData();
        ChangeFsmState(WoodenCtrlFsmState::Guid, nullptr);
    }
}

void WoodenblockMatrixCtrl::OnGuidPuss(int, const engine::ObjectArray&) {
    const Halvane::Game::PlayerInfoData* record = Record();
    if (!record) return;
    const int g = record->guidNum, s = record->sonGuidNum;
    LoacStatByGuid();
    if (g <= kLessonStep && s == 0) SendPuzzleDown();
    Halvane::Game::UpEventMgr::S()->w_guide_trig(g);
}

void WoodenblockMatrixCtrl::EnterGuid() {
    SendPuzzleDown();
    IsAllPuzzleCanDrop();
}

void WoodenblockMatrixCtrl::UpdateGuid() {
    Halvane::Game::PlayerInfoData* record = Record();
    if (!heldPuzzle()) {
        m_PuzzleDataPressTime = 0;
        TakePieceUnderFinger();
    } else if (Halvane::Game::TouchX::GetTouchStay()) {
        DragHeldPiece(false);
    } else {
        if (ReleaseHeldPiece(false) == Release::Drop) SendPuzzleDown();
        m_WoodenBlockPuzzle = nullptr;
        // The rotator step shows other words while the remaining pieces fit and while they do not.
        const bool fits = IsAllPuzzleCanDrop();
        if (record && record->guidNum == kRotatorStep) {
            if (fits && record->sonGuidNum == 1) {
                record->sonGuidNum = 2;
                Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
            } else if (!fits && record->sonGuidNum == 2) {
                record->SetSonGuidNum(1);
                Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
            }
        }
    }
    if (IsNoPuzzle()) {
        ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
        if (record) record->AddSonGuidNum();
        Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
        DoActionInNextUpdatye(Action::Guarded(this, [this] {
            Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
                Velorn::Run<int>::Guarded(this,
                                          [this](int) {
                                              SendPuzzleDown();
                                              Halvane::Game::PlayerInfoData* r = Record();
                                              if (r && r->guidNum == kStepBeforeLessons)
                                                  r->SetGuidNumber(kLessonStep);
                                              else if (r)
                                                  r->AddGuidNumber();
                                              Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
                                          }),
                kStepEndDelay)));
        }));
    }
    HightLightGroundAndClear();
    HightLightBlockAndClear();
}
