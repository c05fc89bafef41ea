// The two sides of a screen transition: the action that covers and uncovers the screen, and the
// handler (the transition panel) it reports each finished stage to.
#pragma once

namespace Velorn {

class AbstractPanel;
class ITransitionHandler;

class ITransitionAction {
  public:
    virtual ~ITransitionAction() = default;
    virtual ITransitionHandler* transitionHandler() const = 0;
    virtual void transitionHandler(ITransitionHandler* handler) = 0;
    // True: the screen is uncovered while the next panel loads, rather than after.
    virtual bool transitionSameTime() const = 0;
    virtual void PrepareTransition() = 0;
    // Cover the screen over `panel`, and uncover it over `panel`.
    virtual void TransitionIn(AbstractPanel* panel) = 0;
    virtual void TransitionOut(AbstractPanel* panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

class ITransitionHandler {
  public:
    virtual ~ITransitionHandler() = default;
    virtual AbstractPanel* transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

}  // namespace Velorn
