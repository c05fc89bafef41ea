#include "framework/guide/abstract_guide_command.h"

#include "framework/guide/guide_step.h"

namespace Velorn {

void AbstractGuideCommand::Start() {
    if (m_IsRunning) return;
    m_IsRunning = true;
    OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    // Ending the step can end the guide and free its steps and commands: both stay until it returns.
    std::shared_ptr<AbstractGuideCommand> self = weak_from_this().lock();
    if (std::shared_ptr<GuideStep> step = m_GuideStep.lock()) step->OnCommandFinish();
}

}  // namespace Velorn
