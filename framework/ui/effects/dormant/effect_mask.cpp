/*
 * Finds where the object's pivot lies in the root canvas, shifts the object's own rectangle there,
 * and writes the four edges to the material of each active particle system found below. It needs
 * the UI manager's root canvas and a RectTransform, and otherwise leaves the last values standing.
 */
#include "framework/ui/effects/dormant/effect_mask.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

namespace {
// The particle shaders read the rectangle in world units of the design's hundred pixels each.
constexpr float kUnitsPerShaderUnit = 100;
}  // namespace

void EffectMask::Update() {
    UIRoot* root = UIMgr::TryS() ? UIMgr::S()->uiRoot() : nullptr;
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    engine::RectTransform* own = engine::AsRectTransform(gameObject());
    if (!canvas || !own) return;
    engine::UICamera* camera = root->uiCamera();
    // Goes by way of the screen, because the object may sit at any depth below the canvas.
    engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(camera, transform()->position());
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), screen,
                                                                          camera, local))
        return;
    engine::Rect r = own->rect();
    // The rectangle is relative to the pivot: x = -50 and width 100 with the pivot at 200 give
    // edges 150 and 250, sent as 1.5 and 2.5.
    minX = r.x + local.x;
    minY = r.y + local.y;
    maxX = minX + r.width;
    maxY = minY + r.height;
    for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>()) {
        if (!ps->isActiveAndEnabled()) continue;
        engine::ParticleSystemRenderer* renderer = ps->renderer();
        engine::Material* material = renderer ? renderer->material.get() : nullptr;
        if (!material) continue;
        material->SetFloat("_MinX", minX / kUnitsPerShaderUnit);
        material->SetFloat("_MinY", minY / kUnitsPerShaderUnit);
        material->SetFloat("_MaxX", maxX / kUnitsPerShaderUnit);
        material->SetFloat("_MaxY", maxY / kUnitsPerShaderUnit);
    }
}

}  // namespace Velorn
