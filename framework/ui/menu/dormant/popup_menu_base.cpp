/*
 * Opens and closes the menu by tweening the children of m_ContextRoot between the origin and their
 * stacked places. A click on the controller reaches OnClickSelf, which picks Pop or Pull from
 * m_CurrentState, and both end in Move. Move records the new state before the tweens finish, so a
 * click during the motion reverses it. Subclasses supply the first offset and follow the motion
 * through OnMenuMoved.
 */
#include "framework/ui/menu/dormant/popup_menu_base.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

void PopupMenuBase::Awake() {
    if (engine::Button* button = m_ControllerButton.get())
        button->onClick += engine::Bind(this, &PopupMenuBase::OnClickSelf);
    // Leaves the state at kPull, so the first click opens. m_ButtonCount has to be set by now for
    // children to slide rather than vanish.
    Pull(false);
}

void PopupMenuBase::OnDestroy() {
    // The controller button may live on after the menu.
    if (engine::Button* button = m_ControllerButton.get())
        button->onClick -= engine::Bind(this, &PopupMenuBase::OnClickSelf);
}

void PopupMenuBase::OnClickSelf() {
    if (m_CurrentState == eState::kPop)
        Pull(true);
    else
        Pop(true);
}

// The time follows from the distance still to go: 100 units at speed 200 take 0.5 seconds, and a
// reversal halfway takes less.
engine::tween::TweenerPtr PopupMenuBase::MoveTo(engine::Transform* child, engine::Vector3 target,
                                                float& duration) {
    // A menu without a speed moves at once rather than over an endless time.
    float distance = engine::Vector3::Distance(child->localPosition(), target);
    duration = m_AnimSpeed > 0 ? distance / m_AnimSpeed : 0;
    return engine::tween::LocalMove(child, target, duration);
}

void PopupMenuBase::Pop(bool anim) {
    Move(true);
}

void PopupMenuBase::Pull(bool anim) {
    Move(false);
}

void PopupMenuBase::Move(bool pop) {
    engine::Transform* root = m_ContextRoot.get();
    // Without a root the state stays as it was and OnMenuMoved is not called.
    if (!root) return;
    m_CurrentState = pop ? eState::kPop : eState::kPull;
    engine::Vector2 p{m_Direction.x * FirstOffset(), m_Direction.y * FirstOffset()};
    float duration = 0;
    engine::GameObject* holder = root->gameObject();
    size_t count = holder->childCount();
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* child = holder->GetChild(count - 1 - i);
        // An unfinished tween from the previous motion would compete for the same position.
        engine::tween::Tweens::Kill(child->transform());
        if (static_cast<int>(i) >= m_ButtonCount) {
            child->SetActive(false);
        } else if (pop) {
            engine::RectTransform* rect = engine::AsRectTransform(child);
            engine::Rect r = rect ? rect->rect() : engine::Rect{};
            // Added before the move, so each child lands its own size further on: direction (0,
            // 1), first offset 5 and heights of 40 give y 45, then 85.
            p += engine::Vector2{r.width * m_Direction.x, r.height * m_Direction.y};
            MoveTo(child->transform(), {p.x, p.y, 0}, duration);
            child->SetActive(true);
        } else {
            engine::Ref<engine::GameObject> moved = child;
            // Hidden only on arrival, so that the slide back is seen; the reference is checked
            // because the child may be gone by then.
            MoveTo(child->transform(), engine::Vector3::zero(), duration)->OnComplete([moved] {
                if (engine::GameObject* go = moved.get()) go->SetActive(false);
            });
        }
    }
    OnMenuMoved(pop, duration);
}

}  // namespace Velorn
