/*
 * Plays the tween at start on request, passing zero delay.
 */
#include "framework/ui/anim/dormant/tween_behaviour.h"

namespace Velorn {

void TweenBehaviour::Start() {
    if (m_AutoPlayOnStart) StartAnim(0);
}

}  // namespace Velorn
