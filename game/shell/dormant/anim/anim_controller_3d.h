// AnimController3D: fires a trigger of an engine animator unless the state of that name already
// plays on layer 0. A plain object; it holds the animator by handle.
#pragma once
#include <string>

#include "engine/anim/animator.h"

namespace Halvane::Game {

class AnimController3D {
  public:
    explicit AnimController3D(engine::Animator* animator) : m_Animator(animator) {}
    engine::Animator* Animator() const { return m_Animator.get(); }
    // `loop` is not used: the controller decides.
    void PlayAnim(const std::string& name, bool loop);
    void PlayAnim(int, bool) {}

  private:
    engine::Ref<engine::Animator> m_Animator;
};

}  // namespace Halvane::Game
