/*
 * Shrinks a circular hole in a cover material onto a node. ShowClip measures the node in the root
 * canvas's space and starts the hole wide enough to reach the farthest canvas corner; Update then
 * eases it towards the final size. World corners are converted to canvas space first, so that all
 * compared lengths share one unit.
 */
#include "game/guide/ui_clip_image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"

namespace Halvane::Game {

namespace {
constexpr float kSmoothTime = 0.3f;

// Ignores z: (0, 0, 5) and (3, 4, 0) are 5 apart.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
}
}  // namespace

void UIClipImage::Awake() {
    m_Material = std::make_shared<engine::Material>(engine::Shader::Find(ShaderName));
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->material = m_Material;
}

void UIClipImage::ShowClip(engine::RectTransform* target, float radius, engine::Vector3 offset) {
    engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
    engine::RectTransform* canvas = canvasObject ? engine::AsRectTransform(canvasObject) : nullptr;
    if (!target || !canvas) return;
    std::array<engine::Vector3, 4> world = target->GetWorldCorners();
    engine::Vector3 lowerLeft = canvas->InverseTransformPoint(world[0]);
    engine::Vector3 upperRight = canvas->InverseTransformPoint(world[2]);
    // Half the diagonal is the radius of the smallest circle around the node: 60 by 80 has a
    // diagonal of 100 and gives 50, unless the given radius is larger.
    m_Diameter = std::max(Distance(lowerLeft, upperRight) / 2, radius);
    // The middle of two opposite corners, so the node's pivot does not shift the hole.
    engine::Vector3 mid{(world[0].x + world[2].x) / 2, (world[0].y + world[2].y) / 2,
                        (world[0].z + world[2].z) / 2};
    engine::Vector3 centre = canvas->InverseTransformPoint(mid);
    m_Center = {centre.x, centre.y, 0, 0};
    if (m_Material) {
        m_Material->SetVector("_Center", m_Center);
        m_Material->SetVector("_Offset", {offset.x, offset.y, offset.z, 0});
    }
    engine::Rect area = canvas->rect();
    corners = {engine::Vector3{area.xMin(), area.yMin(), 0}, engine::Vector3{area.xMin(), area.yMax(), 0},
               engine::Vector3{area.xMax(), area.yMax(), 0}, engine::Vector3{area.xMax(), area.yMin(), 0}};
    // The farthest corner decides. On an 800 by 600 canvas centred on zero, a hole at (100, 0) is
    // farthest from (-400, 300) and starts at about 583. A larger value left from before is kept.
    for (const engine::Vector3& corner : corners)
        m_Current = std::max(m_Current, Distance(centre, corner));
    if (m_Material) m_Material->SetFloat("_Silder", m_Current);
}

void UIClipImage::Update() {
    // m_VelocityY carries the speed from frame to frame, which SmoothDamp needs for an even
    // motion.
    float next =
        engine::Mathf::SmoothDamp(m_Current, m_Diameter, m_VelocityY, kSmoothTime, engine::Time::deltaTime());
    if (engine::Mathf::Approximately(next, m_Current)) return;
    m_Current = next;
    if (m_Material) m_Material->SetFloat("_Silder", m_Current);
}

}  // namespace Halvane::Game
