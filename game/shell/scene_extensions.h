// SceneExtensions: the scene-side static helpers: universal time stamps, the scene-object
// shortcuts, a few ground-plane geometry queries and whether the pointer is over a UI element.
// Main thread only; CheckClickOn shares one scratch list between calls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/raycast_result.h"
#include "game/shell/scene_object_shortcuts.h"

namespace Halvane::Game {

class SceneExtensions : public SceneObjectShortcuts {
  public:
    // Milliseconds (and whole seconds) from 1970-01-01 00:00 UTC to the UTC now, halves to even.
    static std::string GetTimeStamp();
    static std::string GetTimeSecondsStamp();

    // x to the power y (1 for y <= 0), x taken as its shortest text, rounded to two decimals.
    static double GetPowNumber(float x, int y);
    static float TriangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y);
    // On the x and z components only.
    static bool IsINTriangle(engine::Vector3 point, engine::Vector3 c0, engine::Vector3 c1,
                             engine::Vector3 c2);
    // No rigid body under the object moves faster than 0.5 along any axis (true without bodies).
    static bool IsAllRigidBodyQuiet(engine::GameObject* obj);
    static std::shared_ptr<engine::Material> GetMaterial(const engine::Renderer* renderer) {
        return renderer->material;
    }
    static std::shared_ptr<engine::Mesh> GetMesh(const engine::MeshFilter* meshFilter) {
        return meshFilter->mesh;
    }
    // Whether the current pointer is over the target or one of its descendants.
    static bool CheckClickOn(engine::GameObject* target);

  private:
    static std::vector<engine::RaycastResult>& m_Result();
};

}  // namespace Halvane::Game
