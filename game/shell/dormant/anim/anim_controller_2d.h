// AnimController2D: plays named animations of a scene skeleton animation on track 0. A plain
// object; it holds the animation by handle and does nothing once that is gone.
#pragma once
#include <string>

#include "engine/anim/skeleton_animation.h"

namespace Halvane::Game {

class AnimController2D {
  public:
    // Keeps the animation and initialises it (keeping what it already has).
    explicit AnimController2D(engine::SkeletonAnimation* skeletonAnimation);
    void PlayAnim(const std::string& name, bool loop);
    void PlayAnim(int, bool) {}

  private:
    engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
};

}  // namespace Halvane::Game
