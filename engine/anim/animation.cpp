/*
 * Holds clip states in a map by name; Play turns one on and the rest off, so two can be enabled
 * together only through a pointer from state().
 */
#include "engine/anim/animation.h"

namespace engine {

bool Animation::Play(const std::string& name) {
    auto it = states_.find(name);
    // Returns before touching a state, so the current clip goes on.
    if (it == states_.end()) return false;
    for (auto& [clip, s] : states_)
        s.enabled = false;
    it->second.enabled = true;
    it->second.normalizedTime = 0;
    return true;
}

bool Animation::isPlaying() const {
    for (const auto& [clip, s] : states_) {
        if (s.enabled) return true;
    }
    return false;
}

Animation::AnimationState* Animation::state(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

}  // namespace engine
