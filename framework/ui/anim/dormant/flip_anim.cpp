/*
 * Flips two pages with a pair of scale tweens, then exchanges the references so that the next call
 * runs the other way.
 */
#include "framework/ui/anim/dormant/flip_anim.h"

#include <utility>

#include "engine/tween/shortcuts.h"

namespace Velorn {

using namespace engine::tween;

namespace {
constexpr float kDefaultFlipTime = 0.3f;
}

void FlipAnim::FlipPage(Ease ease, float duration) {
    engine::Transform* front = m_FrontPage.get();
    engine::Transform* back = m_BackPage.get();
    if (!front || !back) return;
    front->localScale({1, 1, 1});
    back->localScale({0, 1, 1});
    ScaleX(front, 0, duration)->SetEase(ease);
    // The delay equals the first half, so at 0.3 seconds each the whole flip takes 0.6.
    ScaleX(back, 1, duration)->SetEase(ease)->SetDelay(duration);
    std::swap(m_FrontPage, m_BackPage);
}

void FlipAnim::FlipPage() {
    FlipPage(Ease::Unset, kDefaultFlipTime);
}

}  // namespace Velorn
