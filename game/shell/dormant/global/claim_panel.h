// ClaimPanel: a panel with one claim button that hands the tap to whoever opened it.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"

class ClaimPanel : public Velorn::AbstractPanel {
  public:
    engine::Ref<engine::Button> m_ClaimBtn;
    // Run on a tap of the claim button; may be empty.
    Velorn::Run<> OnClaimBtnCallBack;

    void OnClaimBtn();
    // Closes the panel registered as the game's claim panel.
    void CloseThis();

  protected:
    void OnUIInit() override;
    // Hands the base no arguments.
    void OnPanelOpen(const engine::ObjectArray& args) override { AbstractPanel::OnPanelOpen({}); }
};
