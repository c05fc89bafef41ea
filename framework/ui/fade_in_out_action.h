// FadeInOutAction: a transition action that covers the screen with the closing circle of the
// "SwitchAnimShaderAnim" template, placed over the transition panel, and opens it again.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "framework/core/events/run.h"
#include "framework/ui/i_transition.h"

namespace Velorn {

class ResLoader;
class SwitchAnimShaderEffect;

class FadeInOutAction : public ITransitionAction, public std::enable_shared_from_this<FadeInOutAction> {
  public:
    static constexpr const char* TEMPLATE_NAME = "SwitchAnimShaderAnim";

    ~FadeInOutAction() override;

    ITransitionHandler* transitionHandler() const override { return m_Handler; }
    void transitionHandler(ITransitionHandler* handler) override { m_Handler = handler; }
    bool transitionSameTime() const override { return false; }
    // Loads and places the effect, then reports prepared (a template that cannot load never does).
    void PrepareTransition() override;
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
    void OnTransitionDestroy() override;
    void OnNextPanelReady() override {}

    SwitchAnimShaderEffect* effect() const;

  private:
    void OnTemplateLoaded();
    // Plays one of the effect's fades and reports its end to the handler (when it still has one).
    void Play(void (SwitchAnimShaderEffect::*fade)(const Run<>&), void (ITransitionHandler::*report)());
    void ReleaseLoader();

    ITransitionHandler* m_Handler = nullptr;
    std::shared_ptr<ResLoader> m_ResLoader;
    engine::WeakHandle m_Effect;
};

}  // namespace Velorn
