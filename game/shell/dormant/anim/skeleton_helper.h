// SkeletonHelper: playing an animation of a scene skeleton with a completion callback.
#pragma once
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class SkeletonHelper {
  public:
    // Starts `name` on track 0; the callback (when given) runs whenever that entry completes (at
    // the end of every loop when looping). Nothing for a missing animation component.
    static void PlayAnim(engine::SkeletonAnimation* animation, const std::string& name, bool loop,
                         const Velorn::Run<>& callback);
};

}  // namespace Halvane::Game
