/*
 * Sets alpha from the sibling index, with a step that shrinks as the list grows.
 */
#include "framework/ui/effects/dormant/alpha_gradient.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace Velorn {

void AlphaGradient::Update() {
    engine::Graphic* target = m_Target.get();
    if (!target) target = GetComponent<engine::Graphic>();
    engine::GameObject* parent = gameObject()->parent();
    if (!target || !parent) return;
    auto n = static_cast<float>(parent->childCount());
    auto i = static_cast<float>(gameObject()->GetSiblingIndex());
    // Ten siblings give a step of 0.1: the last gets 0.9, the first 0, raised to 0.2.
    float step = std::min(m_MaxStep, 1 / n);
    target->color.a = std::max(0.2f, std::min(1 - step * (n - i), 1.0f));
}

}  // namespace Velorn
