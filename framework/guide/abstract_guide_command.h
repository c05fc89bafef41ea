// AbstractGuideCommand: one command of a guide step. The step starts its commands when it becomes
// active and finishes them when it ends (or, with forceClean, when its triggers turn false and it
// may run again with the same objects); any command ends its step through FinishStep. A command is
// owned by its step and kept as a shared object, so that a callback of its own that ends the step
// can keep it alive until it returns.
#pragma once
#include <memory>

#include "engine/core/object_array.h"

namespace Velorn {

class GuideStep;

class AbstractGuideCommand : public std::enable_shared_from_this<AbstractGuideCommand> {
  public:
    virtual ~AbstractGuideCommand() = default;

    GuideStep* guideStep() const { return m_GuideStep.lock().get(); }
    void guideStep(const std::shared_ptr<GuideStep>& step) { m_GuideStep = step; }
    bool isRunning() const { return m_IsRunning; }

    virtual void SetParam(const engine::ObjectArray& pv) {}
    // OnStart once until the next Finish.
    void Start();
    void Finish(bool forceClean);
    // Ends the running step (which finishes this command and its sisters).
    void FinishStep();

  protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool forceClean) {}

    // A handle for callbacks that may come after this command is gone (empty for a command that is
    // not held by a shared pointer).
    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(weak_from_this().lock());
    }

  private:
    std::weak_ptr<GuideStep> m_GuideStep;
    bool m_IsRunning = false;
};

}  // namespace Velorn
