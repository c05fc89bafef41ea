// PopupMenuBase: an expandable button menu. A controller button slides the sub-buttons (children
// of m_ContextRoot, used from the last child backwards) out along a direction and back in; each
// stacks one own size beyond the one before, all moving at the same speed. A tap while they move
// reverses them from where they are. The two menus differ in the first offset and in what else
// turns with the motion.
// A component placed by a template; it holds its nodes weakly.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace Velorn {

class PopupMenuBase : public engine::Component {
  public:
    enum class eState : int { kNone = 0, kPull = 1, kPop = 2 };

    // Only x and y are used.
    engine::Vector3 m_Direction{0, 1, 0};
    engine::Ref<engine::Transform> m_ContextRoot;
    // Units per second.
    float m_AnimSpeed = 200;
    engine::Ref<engine::Button> m_ControllerButton;

    // Opens and closes; both always animate (`anim` is not used).
    void Pop(bool anim);
    void Pull(bool anim);

    eState currentState() const { return m_CurrentState; }
    int buttonCount() const { return m_ButtonCount; }

  protected:
    // The first sub-button's offset from the controller, in directions.
    virtual float FirstOffset() const = 0;
    // Called after a motion with the duration of the last sub-button moved (0 when none moved).
    virtual void OnMenuMoved(bool popped, float duration) {}
    // Wires the controller button and closes the menu.
    void Awake() override;
    void OnDestroy() override;
    void OnClickSelf();

    int m_ButtonCount = 0;

  private:
    // Out (pop) or in: the sub-buttons in use move, the other children are hidden at once.
    void Move(bool pop);
    // Tweens the child's local position to `target` at the menu's speed; `duration` is told.
    engine::tween::TweenerPtr MoveTo(engine::Transform* child, engine::Vector3 target, float& duration);

    eState m_CurrentState = eState::kNone;
};

}  // namespace Velorn
