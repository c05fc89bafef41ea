// UINodeVisibleTrigger: ready while its finder finds its node. From each Start it reports at once
// and after every re-sort of the open panels, until it has reported ready once.
#pragma once
#include <memory>

#include "framework/guide/i_ui_node_finder.h"
#include "framework/guide/listening_trigger.h"

namespace Velorn {

class UINodeVisibleTrigger : public ListeningTrigger {
  public:
    // [finder]
    void SetParam(const engine::ObjectArray& param) override;
    void Start(const GuideTriggerListener& listener) override;
    bool isReady() override;

  protected:
    void OnListenedEvent() override;

  private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    // Set by the first ready report after a Start.
    bool m_Tiggered = false;
};

// UINodeInvisibleTrigger: ready while its finder finds nothing; reports after every re-sort of the
// open panels (not from Start).
class UINodeInvisibleTrigger : public ListeningTrigger {
  public:
    // [finder]
    void SetParam(const engine::ObjectArray& param) override;
    void Start(const GuideTriggerListener& listener) override;
    bool isReady() override;

  protected:
    void OnListenedEvent() override { Report(isReady()); }

  private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

}  // namespace Velorn
