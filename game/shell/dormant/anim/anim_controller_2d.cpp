/*
 * Starts named skeleton animations, with the constructor initialising the component ahead of the
 * first PlayAnim.
 */
#include "game/shell/dormant/anim/anim_controller_2d.h"

namespace Halvane::Game {

AnimController2D::AnimController2D(engine::SkeletonAnimation* skeletonAnimation)
    : m_SkeletonAnimation(skeletonAnimation) {
    if (skeletonAnimation) skeletonAnimation->Initialize(false);
}

void AnimController2D::PlayAnim(const std::string& name, bool loop) {
    // The state is checked as well, since a live component may have none.
    if (engine::SkeletonAnimation* animation = m_SkeletonAnimation.get(); animation && animation->state())
        animation->state()->SetAnimation(0, name, loop);
}

}  // namespace Halvane::Game
