// GuideHandPanel: a pointing hand that follows a UI node. Opened by the guide with the node, an
// offset in the hand's own space and whether to mirror it; each frame that the node has moved, the
// hand rests at the node plus the offset and loops a short move from there. Opened without a
// node, it points below its own middle, and a tap on it sends OnWorldHandBeClick. Made from its
// template at each open; a panel of the Top layer.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class GuideHandPanel : public AbstractPanel {
  public:
    // Set on the template.
    engine::Ref<engine::RectTransform> m_HandImage;
    engine::Ref<engine::Button> m_Button;
    float m_FlySpeed = 500;
    engine::Vector3 m_MoveToPos{0, 15, 0};

    // The target's world position (zero without a target).
    engine::Vector3 GetHandPos() const;
    engine::Transform* target() const { return m_Target.get(); }
    engine::Vector3 offsetPos() const { return m_OffsetPos; }

  protected:
    void OnUIInit() override;
    // [], [node], [node, offset], [node, offset, flip ("true"/"false")]
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void LateUpdate() override { UpdateHandPosition(); }

  private:
    void UpdateHandPosition();
    void OnClick();

    engine::Vector3 m_OffsetPos;
    engine::Vector3 m_OldPos;
    // Whether the hand was placed since this open: a target that stands still at the origin is
    // placed like any other.
    bool m_IsPlaced = false;
    engine::Ref<engine::Transform> m_Target;
};

}  // namespace Velorn
