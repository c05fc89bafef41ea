/*
 * Climbs from an object through its parents, handing each enabled group to a visitor until that
 * visitor or a group that ignores its parents ends the climb.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {
template <class F>
void ForEachGroupUp(const GameObject* go, F&& visit) {
    for (const GameObject* at = go; at; at = at->parent()) {
        for (size_t i = 0; i < at->componentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(at->GetComponentAt(i));
            if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
            if (!visit(g)) return;
            // Tested after the visit, so the group that cuts off its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroupUp(go, [&](CanvasGroup* g) {
        a *= g->alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroupUp(go, [&](CanvasGroup* g) {
        allowed = g->interactable;
        // The first group that refuses settles the answer.
        return allowed;
    });
    return allowed;
}

}  // namespace engine
