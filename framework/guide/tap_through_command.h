// TapThroughCommand: the commands that hold every panel still and pass the taps on one node through
// by hand. A press that the hit test lets through is forwarded to the node as a pointer-down; the
// release after it, when the hit test lets it through too, is the command's tap. While watching it
// owns a per-frame subscription and a share of the input hold; a destroyed node gives both back at
// once, so the screen never stays frozen with nothing left to tap. The commands watching now are
// listed, so that a front end can find where a tap gets through the held screen.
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

    // The commands watching now, in the order they began.
    static const std::vector<TapThroughCommand*>& Watching() { return s_Watching; }
    // Whether a tap at the screen point reaches the watched node by the plain rule (a hit of the
    // node's canvas there is the node or lies under it). It only asks: nothing is pressed or marked.
    bool ReachesNode(engine::Vector2 screenPoint) const;
    engine::RectTransform* watchedNode() const { return m_Target.get(); }

  protected:
    // Holds the input and watches the pointer over `target` until EndWatch.
    void BeginWatch(engine::RectTransform* target);
    void EndWatch();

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
    static bool AnyOnOrUnder(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target);

  private:
    void OnUpdate();
    bool HitTest();
    // Raycasts the node's canvas at the point into the shared list; false when it has no raycaster.
    bool RaycastAt(engine::Vector2 screenPoint) const;

    engine::Ref<engine::RectTransform> m_Target;
    bool m_HasDown = false;
    bool m_Subscribed = false;
    GuideInputHold m_InputHold;
    // Shared by every instance and cleared after each hit test, so hit tests allocate nothing.
    static inline std::vector<engine::RaycastResult> m_Result;
    static inline std::vector<TapThroughCommand*> s_Watching;
};

}  // namespace Velorn
