// TopPanelTrigger: ready while the panel it names is the topmost open panel, the guide's own hand
// and highlight mask panels not counted; it reports after every re-sort of the open panels.
#pragma once
#include <vector>

#include "framework/guide/listening_trigger.h"

namespace Velorn {

class TopPanelTrigger : public ListeningTrigger {
  public:
    // [panel short name]: an unregistered name never becomes ready.
    void SetParam(const engine::ObjectArray& param) override;
    void Start(const GuideTriggerListener& listener) override;
    bool isReady() override;

    int uiID() const { return m_UIID; }
    // The panels that never count as the top one (shared by every instance, filled at the first start).
    static const std::vector<int>& blackList();

  protected:
    void OnListenedEvent() override { Report(isReady()); }

  private:
    int m_UIID = -1;
};

}  // namespace Velorn
