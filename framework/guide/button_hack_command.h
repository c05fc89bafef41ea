// ButtonHackCommand: holds every panel still and passes the taps on its target node through by
// hand: a press and release on the target (found by its own raycaster) is forwarded to it as
// pointer events and, with needFinish, ends the step first. While running it owns a per-frame
// subscription and a share of the input hold; a destroyed target gives both back at once.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/rect_transform.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/guide_input_hold.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class ButtonHackCommand : public AbstractGuideCommand {
  public:
    ~ButtonHackCommand() override;
    // [finder, needFinish ("true"/"false", default true)]
    void SetParam(const engine::ObjectArray& pv) override;

    bool needFinish() const { return m_NeedFinish; }
    engine::RectTransform* targetButton() const { return m_TargetButton.get(); }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

  private:
    void OnUpdate();
    // The pointer is over the target or one of its children, as the target's own canvas sees it.
    bool HitTest();
    void OnTap();
    void Unsubscribe();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedFinish = true;
    engine::Ref<engine::RectTransform> m_TargetButton;
    bool m_HasDown = false;
    bool m_Subscribed = false;
    GuideInputHold m_InputHold;
    // Shared by every instance and cleared after each hit test, so hit tests allocate nothing.
    static inline std::vector<engine::RaycastResult> m_Result;
};

}  // namespace Velorn
