// ButtonHackCommand: holds every panel still and passes the taps on its target node through by
// hand: a press and release on the target (found by its own raycaster) is forwarded to it as
// pointer events and, with needFinish, ends the step first.
#pragma once
#include <memory>

#include "framework/guide/i_ui_node_finder.h"
#include "framework/guide/tap_through_command.h"

namespace Velorn {

class ButtonHackCommand : public TapThroughCommand {
  public:
    // [finder, needFinish ("true"/"false", default true)]
    void SetParam(const engine::ObjectArray& pv) override;

    bool needFinish() const { return m_NeedFinish; }
    engine::RectTransform* targetButton() const { return watchedNode(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnTap() override;

  private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedFinish = true;
};

}  // namespace Velorn
