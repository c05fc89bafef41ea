// PrivacyAgreementPanel: asks the player to accept the privacy policy and the user agreement, both
// of which it opens in the browser. Agreeing records it ("PrivacyAgreementPanelShowed"), goes on
// with the routine it was opened with, if any, and closes; disagreeing quits the game.
#pragma once
#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_anim_panel.h"

namespace Halvane::Game {

class PrivacyAgreementPanel : public Velorn::AbstractAnimPanel {
  public:
    static constexpr const char* ShowedKey = "PrivacyAgreementPanelShowed";
    // The routine an opener hands in as the first argument.
    using AgreedRoutine = std::function<engine::Routine()>;

    engine::Ref<engine::Button> m_AgreeBtn;
    engine::Ref<engine::Button> m_DisAgreeBtn;
    engine::Ref<engine::Button> m_PrivacyPolicyBtn;
    engine::Ref<engine::Button> m_UserPolicyBtn;

    void OnClickAgreeBtn();
    void OnClickDisAgreeBtn();
    void OnClickPrivacyPolicyBtn();
    void OnClickUserPolicyBtn();

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnAgree();
    AgreedRoutine m_AgreedRoutine;
};

}  // namespace Halvane::Game
