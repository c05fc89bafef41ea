// GuideStep: one step of a guide. Tracked while its guide runs, it becomes active once all its
// triggers are ready and the step it requires is done, and then runs its commands until one of them
// ends it; its triggers turning false meanwhile stops the commands (to run again, with the same
// objects, when they are ready again). Owned by its guide; it owns its triggers and commands.
#pragma once
#include <memory>
#include <vector>

#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/guide_trigger_handler.h"

namespace Velorn {

class Guide;

class GuideStep : public GuideTriggerHandler {
  public:
    using CommandList = std::vector<std::shared_ptr<AbstractGuideCommand>>;

    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    int stepID() const { return m_GuideStepID; }
    Guide* guide() const { return m_Guide.lock().get(); }
    void guide(const std::shared_ptr<Guide>& value) { m_Guide = value; }
    bool isActive() const { return m_IsActive; }
    const CommandList& commands() const { return m_Commands; }

    bool ActiveSelf();
    // The commands of the step's Command cell; empty for none.
    CommandList LoadCommands() const;
    void OnCommandFinish();
    void Finish();

  protected:
    void OnAllTriggerEvent(bool ready) override;
    TriggerList GetTriggerArray() override;

  private:
    int m_GuideStepID;
    std::weak_ptr<Guide> m_Guide;
    CommandList m_Commands;
    bool m_IsActive = false;
};

}  // namespace Velorn
