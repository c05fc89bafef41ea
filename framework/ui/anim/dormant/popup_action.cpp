/*
 * Slides a list of items between two positions. Pull and Pop record the new state and send each
 * item through MoveItem, which tweens the node and its arrow together. The click handler picks the
 * direction from that state, so a click during a move reverses it.
 */
#include "framework/ui/anim/dormant/popup_action.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"

namespace Velorn {

using namespace engine::tween;

namespace {

float MoveItem(const PopupAction::PopItem& item, engine::Vector3 to, engine::Vector3 arrowAngles) {
    engine::Transform* root = item.m_ContextRoot.get();
    // Leaving here on a speed of 0 or less also keeps the division below valid.
    if (!root || item.m_AnimSpeed <= 0) return 0;
    Tweens::Kill(root);
    // Timed from where the node stands now: 100 units left at speed 200 take 0.5 seconds.
    float duration = engine::Vector3::Distance(root->localPosition(), to) / item.m_AnimSpeed;
    LocalMove(root, to, duration);
    if (engine::Image* arrow = item.m_DirImage.get()) {
        Tweens::Kill(arrow->transform());
        LocalRotate(arrow->transform(), arrowAngles, duration, RotateMode::Fast);
    }
    return duration;
}

}  // namespace

float PopupAction::PopItem::Pull() const {
    return MoveItem(*this, m_EndPos, {0, 0, 0});
}

float PopupAction::PopItem::Pop() const {
    return MoveItem(*this, m_StartPos, {0, 0, 180});
}

void PopupAction::Awake() {
    if (engine::Button* button = m_ControlButton.get())
        button->onClick += engine::Delegate<void()>(this, &PopupAction::OnClickControlButton);
    // The state is still kNone, so this first Pop passes the state check.
    Pop(false);
}

void PopupAction::OnDestroy() {
    if (engine::Button* button = m_ControlButton.get())
        button->onClick -= engine::Delegate<void()>(this, &PopupAction::OnClickControlButton);
}

void PopupAction::Pull(bool anim) {
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPull) return;
    m_CurrentState = eState::kPull;
    for (const PopItem& item : m_PopItemArray)
        item.Pull();
}

void PopupAction::Pop(bool anim) {
    // With an empty list the state is left unchanged as well.
    if (m_PopItemArray.empty() || m_CurrentState == eState::kPop) return;
    m_CurrentState = eState::kPop;
    for (const PopItem& item : m_PopItemArray)
        item.Pop();
}

void PopupAction::OnClickControlButton() {
    if (m_CurrentState == eState::kPop)
        Pull(true);
    else
        Pop(true);
}

}  // namespace Velorn
