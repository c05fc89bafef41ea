// TapThroughCommand: the commands that hold every panel still and pass the taps on one node through
// by hand. A press that the hit test lets through is forwarded to the node as a pointer-down; the
// release after it, when the hit test lets it through too, is the command's tap. While watching it
// owns a per-frame subscription and a share of the input hold; a destroyed node gives both back at
// once, so the screen never stays frozen with nothing left to tap.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/rect_transform.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/guide_input_hold.h"

namespace Velorn {

class TapThroughCommand : public AbstractGuideCommand {
  public:
    ~TapThroughCommand() override;

  protected:
    // Holds the input and watches the pointer over `target` until EndWatch.
    void BeginWatch(engine::RectTransform* target);
    void EndWatch();

    engine::RectTransform* watchedNode() const { return m_Target.get(); }
    bool hasDown() const { return m_HasDown; }

    // Whether the hits of the node's canvas under the pointer (topmost first) let the pointer
    // through: by default when one of them is the node or lies under it.
    virtual bool Passes(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target);
    // A press and a release both passed.
    virtual void OnTap() = 0;

    static void SendClick(const engine::Ref<engine::RectTransform>& node);
    static void SendUp(const engine::Ref<engine::RectTransform>& node);
    // `hit` is `target` or lies under it.
    static bool IsOnOrUnder(engine::GameObject* hit, engine::GameObject* target) {
        return hit && (hit == target || hit->IsChildOf(target));
    }

  private:
    void OnUpdate();
    bool HitTest();

    engine::Ref<engine::RectTransform> m_Target;
    bool m_HasDown = false;
    bool m_Subscribed = false;
    GuideInputHold m_InputHold;
    // Shared by every instance and cleared after each hit test, so hit tests allocate nothing.
    static inline std::vector<engine::RaycastResult> m_Result;
};

}  // namespace Velorn
