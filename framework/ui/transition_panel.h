// TransitionPanel: runs a screen transition opened with a TransitionHelper builder: the action
// prepares, covers the screen, the next panel is loaded and opened behind the cover, the action
// uncovers it, the next panel hears OnTransitionFinish(true) and the transition panel closes
// itself. Without an action of its own it is its own action, covering and uncovering at once.
#pragma once
#include <memory>

#include "framework/ui/abstract_panel.h"
#include "framework/ui/i_transition.h"
#include "framework/ui/transition_helper.h"

namespace Velorn {

class ResLoader;

class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
  public:
    // As an action: its own handler, no visual effect, every stage reported at once.
    ITransitionHandler* transitionHandler() const override { return const_cast<TransitionPanel*>(this); }
    void transitionHandler(ITransitionHandler* handler) override {}
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override;
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
    void OnTransitionDestroy() override {}
    void OnNextPanelReady() override {}

    // As the handler.
    AbstractPanel* transitionPanel() override { return this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

    AbstractPanel* nextPanel() const;

  protected:
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void LoadNextPanel();
    void OnNextPanelResReady();
    void OnNextPanelOpen(AbstractPanel* panel);
    void ReleaseLoader();

    TransitionHelper::OpenParamPtr m_OpenParam;
    std::shared_ptr<ResLoader> m_NextPanelResLoader;
    // The builder's action, or this panel (held without owning it).
    std::shared_ptr<ITransitionAction> m_Action;
    engine::WeakHandle m_NextPanel;
};

}  // namespace Velorn
