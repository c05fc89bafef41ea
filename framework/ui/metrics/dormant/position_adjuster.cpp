/*
 * Places the pop-up in two passes. It is first centred on the pointer at full scale so that its
 * size and lower-left corner can be read, then its pivot moves to a corner and the same local
 * position is applied again. The rectangle stored by Awake supplies the left and bottom limits.
 */
#include "framework/ui/metrics/dormant/position_adjuster.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

void PositionAdjuster::Awake() {
    if (engine::RectTransform* rt = engine::AsRectTransform(gameObject())) m_ParentRect = rt->rect();
}

void PositionAdjuster::AdjustPosition() {
    engine::RectTransform* root = m_Root.get();
    UIRoot* uiRoot = UIMgr::TryS() ? UIMgr::S()->uiRoot() : nullptr;
    engine::UICamera* camera = uiRoot ? uiRoot->uiCamera() : nullptr;
    if (!root || !camera) return;
    // A growth tween left from an earlier call would keep overwriting the scale set here.
    engine::tween::Tweens::Kill(root);
    root->localScale(engine::Vector3::one());
    root->pivot(m_CenterVec);

    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Vector3 viewport = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0});
    engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    root->position(world);
    engine::Vector3 local = root->localPosition();
    local = {local.x + m_Offset.x, local.y + m_Offset.y, 0};
    root->localPosition(local);

    // Away from the nearer edges, unless the pop-up would then reach past the left or bottom edge.
    engine::Vector2 size = root->rect().size();
    engine::Vector2 lowerLeft = root->offsetMin();
    // A pointer at viewport (0.8, 0.3) gives pivot (1, 0), so the pop-up extends left and up from
    // it.
    engine::Vector2 pivot{viewport.x > 0.5f ? 1.0f : 0.0f, viewport.y > 0.5f ? 1.0f : 0.0f};
    // The pivot is still centred here, so taking off another half width gives the left edge for
    // pivot 1: width 200 at x 50 has its corner at -50 and would reach -150.
    if (lowerLeft.x - size.x / 2 < m_ParentRect.xMin()) pivot.x = 0;
    if (lowerLeft.y - size.y / 2 < m_ParentRect.yMin()) pivot.y = 0;
    root->pivot(pivot);
    root->localPosition(local);

    if (m_AnimTime > 0) {
        root->localScale(engine::Vector3::zero());
        engine::tween::Scale(root, engine::Vector3::one(), m_AnimTime)->SetEase(m_AnimEase);
    }
}

}  // namespace Velorn
