/*
 * Passes a tap on the claim button on to the opener's callback and closes the panel by its id,
 * provided the UI manager exists.
 */
#include "game/shell/dormant/global/claim_panel.h"

#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/ui_id.h"

void ClaimPanel::OnUIInit() {
    if (engine::Button* claim = m_ClaimBtn.get())
        claim->onClick += engine::Bind(this, &ClaimPanel::OnClaimBtn);
}

void ClaimPanel::OnClaimBtn() {
    if (OnClaimBtnCallBack) OnClaimBtnCallBack();
}

void ClaimPanel::CloseThis() {
    if (Velorn::UIMgr* mgr = Velorn::UIMgr::TryS()) mgr->ClosePanelAsUIID(Halvane::Game::UIID::ClaimPanel);
}
