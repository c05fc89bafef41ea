/*
 * Asks for agreement and turns each button into one action. Opening keeps the routine from the
 * arguments and hooks the four buttons; agreeing starts that routine and then goes through the
 * plain agree handler, which records and closes. The two policy buttons leave the panel open.
 */
#include "game/shell/panels/privacy_agreement_panel.h"

#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/panels/button_hooks.h"
#include "game/shell/ui/policy_pages.h"

namespace Halvane::Game {

void PrivacyAgreementPanel::OnPanelOpen(const engine::ObjectArray& args) {
    const auto* routine = engine::ArgAs<AgreedRoutine>(args, 0);
    // Without a routine in the arguments the member is emptied, so that one from an earlier
    // opening cannot run.
    m_AgreedRoutine = routine ? *routine : AgreedRoutine();
    HookOnce(m_AgreeBtn, engine::Bind(this, &PrivacyAgreementPanel::OnAgree));
    HookOnce(m_DisAgreeBtn, engine::Bind(this, &PrivacyAgreementPanel::OnClickDisAgreeBtn));
    HookOnce(m_PrivacyPolicyBtn, engine::Bind(this, &PrivacyAgreementPanel::OnClickPrivacyPolicyBtn));
    HookOnce(m_UserPolicyBtn, engine::Bind(this, &PrivacyAgreementPanel::OnClickUserPolicyBtn));
    AbstractAnimPanel::OnPanelOpen(args);
}

void PrivacyAgreementPanel::OnAgree() {
    if (m_AgreedRoutine) {
        // The panel closes right after: the routine runs on the panel manager, which stays, so that
        // it is not cut off at its first wait.
        if (Velorn::UIMgr* mgr = Velorn::UIMgr::TryS()) mgr->StartCoroutine(m_AgreedRoutine());
    }
    OnClickAgreeBtn();
}

void PrivacyAgreementPanel::OnClickAgreeBtn() {
    // Written only on agreement: a player who quits through the other button leaves the flag as it
    // was.
    engine::PlayerPrefs::SetInt(ShowedKey, 1);
    Velorn::UIMgr::S()->ClosePanel(this);
}

void PrivacyAgreementPanel::OnClickDisAgreeBtn() {
    engine::Application::Quit();
}

void PrivacyAgreementPanel::OnClickPrivacyPolicyBtn() {
    PolicyPages::Open(PolicyPages::PrivacyPolicyUrl());
}

void PrivacyAgreementPanel::OnClickUserPolicyBtn() {
    PolicyPages::Open(PolicyPages::UserAgreementUrl());
}

}  // namespace Halvane::Game
