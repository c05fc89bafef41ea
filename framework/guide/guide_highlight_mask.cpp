/*
 * Awake prepares the image and the aspect factor, and LateUpdate then writes the hole's place,
 * size and shape into the material. Setting a target only marks the edge as outdated; the next
 * LateUpdate with a target and a material reads it. The property names and number codes must agree
 * with GuideHighlightMaskShader::InHole.
 */
#include "framework/guide/guide_highlight_mask.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_camera.h"
#include "framework/ui/metrics/rect_transform_helper.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

void GuideHighlightMask::target(engine::RectTransform* value) {
    m_Target = value;
    m_IsDirty = true;
}

void GuideHighlightMask::Awake() {
    UIMgr* mgr = UIMgr::Existing();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    engine::UICamera* camera = root ? root->uiCamera() : nullptr;
    // An aspect of 2 gives 0.5; without a camera or a positive aspect the factor stays 1.
    if (camera && camera->aspect() > 0) m_Radio = 1 / camera->aspect();
    if (!m_RawImage) m_RawImage = gameObject()->GetComponent<engine::RawImage>();
    if (engine::RawImage* image = m_RawImage.get()) {
        image->material = m_Material;
        image->color = engine::Color::black();
    }
}

void GuideHighlightMask::TakeEdge() {
    engine::ScrollRect* scroll = m_Target->gameObject()->GetComponentInParent<engine::ScrollRect>();
    m_NeedCheckEdge = scroll != nullptr;
    if (scroll) {
        auto corners =
            RectTransformHelper::GetRectTransformViewPort(engine::AsRectTransform(scroll->gameObject()));
        // Stored as x min, y min, x max, y max, the order InHole compares against.
        m_Edge = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
}

void GuideHighlightMask::LateUpdate() {
    if (!m_Target || !m_Material) return;
    if (m_IsDirty) {
        TakeEdge();
        m_IsDirty = false;
    }
    auto corners = RectTransformHelper::GetRectTransformViewPort(m_Target.get());
    const engine::Vector2 lower = corners[0], upper = corners[1];
    // Slightly under half, so the hole ends just inside the target: corners at x 0.4 and 0.6 give
    // 0.098 instead of 0.1.
    const float halfWidth = (upper.x - lower.x) * 0.49f, halfHeight = (upper.y - lower.y) * 0.49f;
    m_Material->SetFloat("_CenterX", (lower.x + upper.x) / 2);
    m_Material->SetFloat("_CenterY", (lower.y + upper.y) / 2);
    m_Material->SetFloat("_Width", halfWidth);
    m_Material->SetFloat("_Height", halfHeight);
    m_Material->SetFloat("_Radio", m_Radio);
    m_Material->SetInt("_Shape", static_cast<int>(m_Shape));
    // Only the rounded square uses the corner radius, so the other shapes leave the old value in
    // place.
    if (m_Shape == Shape::CircleSquare)
        m_Material->SetFloat("_Radium", std::min(halfWidth, halfHeight) * m_RadiumRadio);
    if (!m_NeedCheckEdge) {
        // Must be written each time, since the material keeps the 1 set for an earlier target in a
        // scroll view.
        m_Material->SetFloat("_CheckEdge", -1);
        return;
    }
    m_Material->SetFloat("_CheckEdge", 1);
    m_Material->SetVector("_Edge", m_Edge);
}

}  // namespace Velorn
