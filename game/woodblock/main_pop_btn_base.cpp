/*
 * Holds what the prop buttons have in common: wiring clicks and board events to virtual handlers,
 * showing the count, and swapping the use and cancel buttons. A tap reaches a subclass's
 * OnClickUseButton, which calls BeginUse and arms the board only if that returns true. The board's
 * later events come back through OnPopUsedStart and OnPopUsedOver.
 */
#include "game/woodblock/main_pop_btn_base.h"

#include <string>

#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"
#include "game/woodblock/board_state.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

using Halvane::Game::EventID;
using Halvane::Game::PopType;

void MainPopBtnBase::Init() {
    // The lambda makes a virtual call, so the tap lands in the subclass's handler.
    if (engine::Button* use = m_UseButton.get())
        use->onClick += engine::Delegate<void()>::Guarded(this, [this] { OnClickUseButton(); });
    if (engine::Button* cancel = m_CancelBtn.get())
        cancel->onClick += engine::Delegate<void()>::Guarded(this, [this] { OnClickCancelBtn(); });
    // Init runs at every start of the HUD; the button listens once for its whole life.
    if (m_EventsRegistered) return;
    m_EventsRegistered = true;
    Keep(Velorn::Listen(EventID::OnPopUsedOver, Velorn::OnEvent(this, &MainPopBtnBase::OnUsedOverEvent)));
    Keep(Velorn::Listen(EventID::OnPopUsedStart, Velorn::OnEvent(this, &MainPopBtnBase::OnUsedStartEvent)));
}

void MainPopBtnBase::OnUsedOverEvent(int, const engine::ObjectArray& param) {
    // An event whose first argument is missing or is no PopType is ignored.
    if (const auto* type = engine::ArgAs<PopType>(param, 0)) OnPopUsedOver(*type);
}

void MainPopBtnBase::OnUsedStartEvent(int, const engine::ObjectArray& param) {
    if (const auto* type = engine::ArgAs<PopType>(param, 0)) OnPopUsedStart(*type);
}

void MainPopBtnBase::SetCount(int Num) {
    if (engine::Text* count = m_PopCount.get()) count->text = std::to_string(Num);
    // Exactly one of the two objects is active: at 0 or below the first, from 1 up the second.
    if (engine::GameObject* none = m_AddBtn[0].get()) none->SetActive(Num <= 0);
    if (engine::GameObject* some = m_AddBtn[1].get()) some->SetActive(Num > 0);
}

// The buttons stand in for each other: true shows use, false shows cancel.
void MainPopBtnBase::SetUse(bool isCanUse) {
    if (engine::Button* use = m_UseButton.get()) use->gameObject()->SetActive(isCanUse);
    if (engine::Button* cancel = m_CancelBtn.get()) cancel->gameObject()->SetActive(!isCanUse);
}

// Changes whether the buttons respond, not whether they are visible; that is left to SetUse.
void MainPopBtnBase::IsShowAddBtn(bool isUse) {
    if (engine::Button* use = m_UseButton.get()) use->interactable(isUse);
    if (engine::Button* cancel = m_CancelBtn.get()) cancel->interactable(isUse);
}

void MainPopBtnBase::DataAnlysisMgr(int item) {
    Velorn::DataAnalysisMgr::CustomEventDic("w_skill_use",
                                            Velorn::EventParams{{"item", std::to_string(item)}});
}

bool MainPopBtnBase::BeginUse(int owned, int item) {
    if (owned <= 0) {
        // With none left no start event is sent, so a prop armed elsewhere stays armed.
        Velorn::UIMgr::S()->OpenPanel(Halvane::Game::UIID::PopStorePanel);
        Halvane::Game::ChangeBoardState(WoodenCtrlFsmState::Wait);
        return false;
    }
    // The start event precedes the caller's arming of the board, because the other buttons answer
    // it by cancelling, and their cancel handlers can reset board state. Sent after the arming, it
    // could undo what was just armed.
    Velorn::EventSystem::S()->Send(EventID::OnPopUsedStart, engine::ObjectArray{m_PopType});
    SetUse(false);
    DataAnlysisMgr(item);
    return true;
}
