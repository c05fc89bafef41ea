// GuideTriggerHandler: what a guide and a guide step share: the triggers of a table cell, started
// while tracking, and one answer for all of them (all ready, or not) whenever one may have changed.
// Handlers are shared objects: a trigger or command that ends its handler keeps it alive until its
// own call returns.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/guide/i_trigger.h"

namespace Velorn {

class GuideTriggerHandler : public std::enable_shared_from_this<GuideTriggerHandler> {
  public:
    using TriggerList = std::vector<std::shared_ptr<ITrigger>>;

    virtual ~GuideTriggerHandler();

    // False when the jump condition holds or no trigger could be made; otherwise the triggers are
    // started (once) and polled, and the answer is true.
    bool StartTrack();
    void StopTrack();
    void OnTriggerEvent(bool result, ITrigger* trigger);
    void CheckAllTriggerState();
    // The triggers of a Trigger or JumpTrigger cell with its CommonParam cell; empty for an empty cell.
    static TriggerList LoadTrigger(std::string_view context, std::string_view common);

    bool isTracking() const { return m_IsTracking; }
    const TriggerList& triggers() const { return m_Trigger; }
    // The last StartTrack answered false because no trigger could be made (not for a jump).
    bool lackTrigger() const { return m_LackTrigger; }

  protected:
    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool ready) {}
    virtual TriggerList GetTriggerArray() { return {}; }

  private:
    // Loaded on the first StartTrack that makes any and kept afterwards.
    TriggerList m_Trigger;
    bool m_IsTracking = false;
    bool m_LackTrigger = false;
};

}  // namespace Velorn
