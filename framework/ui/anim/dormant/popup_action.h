// PopupAction: a slide-out menu. Each item's node moves between its popped-in and pulled-out local
// positions at a fixed speed (so a reversal half way takes half the time), its arrow image turning
// to match; the control button (when set) toggles between the two. Pops in when created.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Velorn {

class PopupAction : public engine::Component {
  public:
    enum class eState { kNone = 0, kPull = 1, kPop = 2 };

    struct PopItem {
        engine::Vector3 m_StartPos;
        engine::Vector3 m_EndPos;
        engine::Ref<engine::Transform> m_ContextRoot;
        // Local units per second; a speed of 0 or less leaves the item where it is.
        float m_AnimSpeed = 200;
        engine::Ref<engine::Image> m_DirImage;

        // Each answers the time the move takes.
        float Pull() const;
        float Pop() const;
    };

    std::vector<PopItem> m_PopItemArray;
    engine::Ref<engine::Button> m_ControlButton;

    eState currentState() const { return m_CurrentState; }
    // `anim` is kept for the templates that pass it: both always animate.
    void Pull(bool anim);
    void Pop(bool anim);
    void OnClickControlButton();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    eState m_CurrentState = eState::kNone;
};

}  // namespace Velorn
