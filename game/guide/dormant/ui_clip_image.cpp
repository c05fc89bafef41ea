/*
 * Drives the hole in a cover material: ShowClip takes centre and sizes from GuideHole and starts
 * the hole wide, then Update eases it towards its final size. Awake creates a material for this
 * component alone, so its parameters are not shared with other images.
 */
#include "game/guide/dormant/ui_clip_image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "game/guide/dormant/guide_hole.h"

namespace Halvane::Game {

namespace {
constexpr float kSmoothTime = 0.3f;
}  // namespace

void UIClipImage::Awake() {
    m_Material = std::make_shared<engine::Material>(engine::Shader::Find(ShaderName));
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->material = m_Material;
}

void UIClipImage::ShowClip(engine::RectTransform* target, float radius, engine::Vector3 offset) {
    engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
    engine::RectTransform* canvas = canvasObject ? engine::AsRectTransform(canvasObject) : nullptr;
    if (!target || !canvas) return;
    const GuideHole hole = GuideHole::Measure(*target, *canvas);
    // Works as a radius: a half diagonal of 50 with a given radius of 80 ends at 80, with 30 it
    // ends at 50.
    m_Diameter = std::max(hole.halfDiagonal, radius);
    m_Center = {hole.centre.x, hole.centre.y, 0, 0};
    if (m_Material) {
        m_Material->SetVector("_Center", m_Center);
        m_Material->SetVector("_Offset", {offset.x, offset.y, offset.z, 0});
    }
    corners = hole.canvasCorners;
    // Only ever raised here, so a further call cannot make a wide hole jump smaller.
    m_Current = std::max(m_Current, hole.screenRadius);
    if (m_Material) m_Material->SetFloat("_Silder", m_Current);
}

void UIClipImage::Update() {
    float next =
        engine::Mathf::SmoothDamp(m_Current, m_Diameter, m_VelocityY, kSmoothTime, engine::Time::deltaTime());
    // Once the change is negligible the material is no longer written.
    if (engine::Mathf::Approximately(next, m_Current)) return;
    m_Current = next;
    if (m_Material) m_Material->SetFloat("_Silder", m_Current);
}

}  // namespace Halvane::Game
