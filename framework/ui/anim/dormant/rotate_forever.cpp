/*
 * Starts an endless rotation tween on enable and kills it on disable, with Target() choosing the
 * node for both.
 */
#include "framework/ui/anim/dormant/rotate_forever.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"

namespace Velorn {

using namespace engine::tween;

engine::Transform* RotateForever::Target() const {
    engine::Transform* t = m_object.get();
    return t ? t : transform();
}

void RotateForever::OnEnable() {
    LocalRotate(Target(), {0, 0, clockwise ? -360.0f : 360.0f}, m_Duration, RotateMode::LocalAxisAdd)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1);
}

void RotateForever::OnDisable() {
    Tweens::Kill(Target());
}

}  // namespace Velorn
