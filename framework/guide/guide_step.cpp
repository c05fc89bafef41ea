/*
 * Runs one guide step from its table row, found by step id. The base class polls the triggers and
 * reports to OnAllTriggerEvent, which starts the commands through ActiveSelf or halts them when a
 * trigger turns false. A command that is done comes back through OnCommandFinish, which passes the
 * end of the step to the owning guide. m_IsActive ties these paths together and is changed before
 * any command is called, because commands can call back into the step.
 */
#include "framework/guide/guide_step.h"

#include "framework/core/log/log.h"
#include "framework/guide/guide.h"
#include "framework/guide/guide_config_param_process.h"
#include "framework/guide/guide_factories.h"
#include "framework/tables/td_guide_step_table.h"

namespace Velorn {

GuideTriggerHandler::TriggerList GuideStep::GetTriggerArray() {
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row) return {};
    return LoadTrigger(row->trigger(), row->commonParam());
}

GuideStep::CommandList GuideStep::LoadCommands() const {
    TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row || row->command().empty()) return {};
    std::optional<engine::ObjectArray> commonParams =
        GuideConfigParamProcess::ProcessCommonParam(row->commonParam(), "Create RuntimeParam Failed:");
    return GuideConfigParamProcess::LoadItems(row->command(), commonParams, *GuideCommandFactory::S(),
                                              "Create Command Failed:");
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) {
        TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(m_GuideStepID);
        Guide* owner = guide();
        // A step held back here is not remembered: it waits for another trigger report. A
        // requireStepId of 0 or less means no requirement.
        if (row && row->requireStepId() > 0 && owner && !owner->IsStepFinish(row->requireStepId())) return;
        ActiveSelf();
    } else if (!ready && m_IsActive) {
        m_IsActive = false;
        for (size_t i = 0; i < m_Commands.size(); ++i) {
            std::shared_ptr<AbstractGuideCommand> command = m_Commands[i];
            command->Finish(true);
        }
    }
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    // Loaded once and reused after a halt. A step without commands stays inactive, so the next
    // ready report tries to load them again.
    if (m_Commands.empty()) m_Commands = LoadCommands();
    if (m_Commands.empty()) return false;
    Log::i("#GuideStep Start:{0}", m_GuideStepID);
    m_IsActive = true;
    std::shared_ptr<GuideStep> self = std::static_pointer_cast<GuideStep>(weak_from_this().lock());
    // A command that ends the step as it starts (opening a panel) leaves the later ones unstarted:
    // a finished step shows nothing.
    for (size_t i = 0; m_IsActive && i < m_Commands.size(); ++i) {
        std::shared_ptr<AbstractGuideCommand> command = m_Commands[i];
        command->guideStep(self);
        command->Start();
    }
    return true;
}

void GuideStep::OnCommandFinish() {
    // Keeps the step alive until this call returns, even if the guide lets go of it meanwhile.
    std::shared_ptr<GuideTriggerHandler> self = weak_from_this().lock();
    std::shared_ptr<Guide> owner = m_Guide.lock();
    if (owner) owner->OnStepFinish(this, false);
}

void GuideStep::Finish() {
    // Comes before the active test so that a step still waiting for its triggers stops tracking
    // too.
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    for (size_t i = 0; i < m_Commands.size(); ++i) {
        std::shared_ptr<AbstractGuideCommand> command = m_Commands[i];
        command->Finish(false);
    }
    Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

}  // namespace Velorn
