/*
 * Moves an animator to a state by setting a trigger, which must share the state's name.
 */
#include "game/shell/dormant/anim/anim_controller_3d.h"

namespace Halvane::Game {

void AnimController3D::PlayAnim(const std::string& name, bool) {
    engine::Animator* animator = m_Animator.get();
    if (!animator) return;
    if (!animator->GetCurrentAnimatorStateInfo(0).IsName(name)) animator->SetTrigger(name);
}

}  // namespace Halvane::Game
