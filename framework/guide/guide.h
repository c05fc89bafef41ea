// Guide: one tutorial of the guide table. Tracked from start, it becomes active once all its
// triggers are ready (unless its jump condition holds, which finishes it unplayed), then makes the
// steps not yet passed in the progress record and runs them; step completion is a high-water mark
// of step ids. Owned by GuideMgr; it owns its steps.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/guide/guide_trigger_handler.h"

namespace Velorn {

class GuideStep;

class Guide : public GuideTriggerHandler {
  public:
    using StepList = std::vector<std::shared_ptr<GuideStep>>;

    explicit Guide(int guideID) : m_GuideId(guideID) {}

    int guideID() const { return m_GuideId; }
    bool isActive() const { return m_IsActive; }
    int lastFinishStepID() const { return m_LastFinishStepID; }
    // The steps still to run; none before activation and after ClearSelf.
    const std::optional<StepList>& guideSteps() const { return m_GuideSteps; }

    bool ActiveSelf();
    void AddStep(const std::shared_ptr<GuideStep>& step);
    void TrackNextStep();
    void OnStepFinish(GuideStep* step, bool forceFinishAllSteps);
    void ClearSelf();
    bool IsStepFinish(int stepID) const { return m_LastFinishStepID >= stepID; }

  protected:
    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

  private:
    std::shared_ptr<Guide> Self();

    int m_GuideId;
    std::optional<StepList> m_GuideSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;
};

}  // namespace Velorn
