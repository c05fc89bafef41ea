/*
 * Carries a guide from its ready triggers to its finish. OnAllTriggerEvent either finishes it
 * unplayed or calls ActiveSelf, which builds the remaining steps from the table and hands over to
 * TrackNextStep. OnStepFinish raises the high-water mark, then tracks again or clears and finishes
 * the guide. Calls made along the way can re-enter the guide or release it, so several methods
 * hold a shared pointer to it and the loops re-read the step list.
 */
#include "framework/guide/guide.h"

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_step.h"
#include "framework/guide/require_cycles.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"

namespace Velorn {

std::shared_ptr<Guide> Guide::Self() {
    return std::static_pointer_cast<Guide>(weak_from_this().lock());
}

bool Guide::CheckNeedJump() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideId);
    // A guide without a table row counts as one to jump, so it is finished instead of played; a
    // row with no jump triggers plays normally.
    if (!row) return true;
    if (row->jumpTrigger().empty()) return false;
    // Made afresh for each question; never started, so only their present state counts.
    TriggerList jump = LoadTrigger(row->jumpTrigger(), row->commonParam());
    // A filled cell that yields no triggers must not count as met: the loop below would run zero
    // times and fall through to true.
    if (jump.empty()) return false;
    for (const std::shared_ptr<ITrigger>& trigger : jump) {
        if (!trigger->isReady()) return false;
    }
    return true;
}

GuideTriggerHandler::TriggerList Guide::GetTriggerArray() {
    TDGuideTable::RowPtr row = TDGuideTable::GetData(m_GuideId);
    if (!row) return {};
    return LoadTrigger(row->trigger(), row->commonParam());
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (!ready || m_IsActive) return;
    if (CheckNeedJump()) {
        std::shared_ptr<Guide> self = Self();
        ClearSelf();
        GuideMgr::S()->FinishGuide(this);
        return;
    }
    ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (m_IsActive) return true;
    m_IsActive = true;
    if (!m_GuideSteps) {
        m_LastFinishStepID = GuideMgr::S()->GetGuideLastStep(m_GuideId);
        std::vector<std::pair<int, int>> waits;
        for (const TDGuideStepTable::RowPtr& row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
            if (row->id() <= m_LastFinishStepID) continue;
            AddStep(std::make_shared<GuideStep>(row->id()));
            // Only requirements above the mark are still open: with the mark at 3, a step
            // requiring 2 waits for nothing, while one requiring 5 is recorded for the circle
            // search.
            if (row->requireStepId() > m_LastFinishStepID) waits.emplace_back(row->id(), row->requireStepId());
        }
        if (!m_GuideSteps) return false;
        // Steps that wait for one another never start; the table says so only here.
        for (const std::vector<int>& circle : RequireCycles::Find(waits))
            Log::w("#GuideStep Waiting On Each Other:{0}", RequireCycles::Text(circle));
    }
    Log::i("#Guide Start:{0}", m_GuideId);
    EventSystem::S()->Send(EngineEventID::OnGuideIdChange, engine::ObjectArray{m_GuideId});
    TrackNextStep();
    return true;
}

void Guide::AddStep(const std::shared_ptr<GuideStep>& step) {
    if (!step) return;
    if (!m_GuideSteps) m_GuideSteps.emplace();
    step->guide(Self());
    m_GuideSteps->push_back(step);
}

void Guide::TrackNextStep() {
    std::shared_ptr<Guide> self = Self();
    // Any call below can finish this guide and drop the list, or change it: re-read it each time.
    for (size_t i = 0; m_GuideSteps && i < m_GuideSteps->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideSteps)[i];
        if (step->stepID() > m_LastFinishStepID) {
            TDGuideStepTable::RowPtr row = TDGuideStepTable::GetData(step->stepID());
            if (row && (row->requireStepId() <= 0 || row->requireStepId() <= m_LastFinishStepID))
                step->StartTrack();
        } else {
            step->Finish();
        }
    }
}

void Guide::OnStepFinish(GuideStep* step, bool forceFinishAllSteps) {
    std::shared_ptr<Guide> self = Self();
    // Copied now because ClearSelf drops the step list, which may hold the last reference to the
    // step, and the id is still sent at the end.
    const int stepID = step->stepID();
    if (stepID > m_LastFinishStepID) {
        m_LastFinishStepID = stepID;
        GuideMgr::S()->FinishStep(step);
    }
    TDGuideStepTable::RowPtr last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    // A guide for which the table gives no last step counts as complete; otherwise the mark must
    // equal that step's id.
    const bool complete = !last || last->id() == m_LastFinishStepID;
    if (complete || forceFinishAllSteps) {
        ClearSelf();
        GuideMgr::S()->FinishGuide(this);
        Log::i("#Guide Finish:{0}", m_GuideId);
        EventSystem::S()->Send(EngineEventID::OnGuideFinish, engine::ObjectArray{m_GuideId});
    } else {
        TrackNextStep();
    }
    EventSystem::S()->Send(EngineEventID::OnGuideStepFinish, engine::ObjectArray{stepID});
}

void Guide::ClearSelf() {
    std::shared_ptr<Guide> self = Self();
    StopTrack();
    if (!m_IsActive) return;
    // Cleared before the steps finish, so a nested ClearSelf coming from one of them returns at
    // the check above instead of finishing them all again.
    m_IsActive = false;
    for (size_t i = 0; m_GuideSteps && i < m_GuideSteps->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideSteps)[i];
        step->Finish();
    }
    m_GuideSteps.reset();
}

}  // namespace Velorn
