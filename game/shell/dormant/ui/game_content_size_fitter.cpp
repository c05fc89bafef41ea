/*
 * Measures the active rect children in local coordinates and sets the parent's height to their
 * combined span.
 */
#include "game/shell/dormant/ui/game_content_size_fitter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

void ContentSizeFitter::BuildRect() {
    engine::RectTransform* own = engine::AsRectTransform(gameObject());
    if (!own) return;
    float top = -1, bottom = -1;
    bool first = true;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        engine::RectTransform* rt = child->activeSelf() ? engine::AsRectTransform(child) : nullptr;
        if (!rt || child->IsDestroyed()) continue;
        float height = rt->rect().height;
        float y = rt->localPosition().y;
        // A child at y 10 with height 40 and pivot 0.5 reaches from -10 to 30.
        float childTop = y + height * (1 - rt->pivot().y);
        float childBottom = y - height * rt->pivot().y;
        // The first child replaces the -1 start values; otherwise a group lying wholly below -1
        // would keep -1 as its top.
        top = first ? childTop : std::max(top, childTop);
        bottom = first ? childBottom : std::min(bottom, childBottom);
        first = false;
    }
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, top - bottom + offset);
}

}  // namespace Halvane::Game
