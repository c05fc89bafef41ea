/*
 * Starts a skeleton animation and ties the callback to the track entry of that one start.
 */
#include "game/shell/dormant/anim/skeleton_helper.h"

namespace Halvane::Game {

void SkeletonHelper::PlayAnim(engine::SkeletonAnimation* animation, const std::string& name, bool loop,
                              const Velorn::Run<>& callback) {
    if (!animation || !animation->state()) return;
    std::shared_ptr<engine::TrackEntry> entry = animation->state()->SetAnimation(0, name, loop);
    // The lambda holds its own copy, because completion comes after the caller's reference may
    // have ended.
    if (entry && callback) entry->Complete += [callback](engine::TrackEntry*) { callback(); };
}

}  // namespace Halvane::Game
