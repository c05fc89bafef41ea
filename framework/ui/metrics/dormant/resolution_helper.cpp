/*
 * Derives canvas-to-reference factors on each call, so a resized canvas is picked up without any
 * refresh. Both public methods go through Factors, which depends on the two references gathered in
 * OnSingletonInit.
 */
#include "framework/ui/metrics/dormant/resolution_helper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

void ResolutionHelper::OnSingletonInit() {
    UIRoot* root = UIMgr::TryS() ? UIMgr::S()->uiRoot() : nullptr;
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    // Without a root canvas both references stay as they were, and while they are empty Factors
    // answers nullopt.
    if (!canvas) return;
    m_CanvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    m_CanvasRoot = canvas->rectTransform();
}

std::optional<engine::Vector2> ResolutionHelper::Factors(ResolutionMode mode) const {
    const engine::CanvasScaler* scaler = m_CanvasScaler.get();
    const engine::RectTransform* canvas = m_CanvasRoot.get();
    if (!scaler || !canvas) return std::nullopt;
    engine::Vector2 reference = scaler->referenceResolution;
    // The negated comparisons also reject NaN, which a plain "<= 0" test would let through to the
    // divisions.
    if (!(reference.x > 0) || !(reference.y > 0)) return std::nullopt;
    engine::Rect size = canvas->rect();
    engine::Vector2 f{size.width / reference.x, size.height / reference.y};
    // A 2400 by 1080 canvas with a 1920 by 1080 reference gives (1.25, 1), which becomes (1, 1)
    // here.
    if (mode == ResolutionMode::KeepRatio) f.x = f.y = std::min(f.x, f.y);
    return f;
}

engine::Vector3 ResolutionHelper::TranslateScale(engine::Vector3 standardScale, ResolutionMode mode) const {
    std::optional<engine::Vector2> f = Factors(mode);
    if (!f) return {standardScale.x, standardScale.y, 0};
    return {standardScale.x * f->x, standardScale.y * f->y, 0};
}

void ResolutionHelper::AdapterResolution(engine::RectTransform* target, ResolutionMode mode) const {
    std::optional<engine::Vector2> f = Factors(mode);
    if (!target || !f) return;
    engine::Vector3 scale = target->localScale();
    // The factors multiply the current values, so a second call on the same target scales it
    // again.
    target->localScale({scale.x * f->x, scale.y * f->y, scale.z});
    engine::Vector2 pos = target->anchoredPosition();
    target->anchoredPosition({pos.x * f->x, pos.y * f->y});
}

}  // namespace Velorn
