// SceneExtensions: the scene-side static helpers: universal time stamps, the scene-object
// shortcuts, a few ground-plane geometry queries and whether the pointer is over a UI element.
// Main thread only; CheckClickOn shares one scratch list between calls.
#pragma once
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/ui/raycast_result.h"
#include "game/shell/extensions/scene_object_shortcuts.h"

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
    // The component T of the object of each collider that overlaps the ball, in the query's order;
    // colliders whose object has no T are skipped.
    template <class T>
    static std::vector<T*> CheckInSphere(engine::Vector3 center, float radius) {
        std::vector<T*> found;
        for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius)) {
            if (T* part = collider->GetComponent<T>()) found.push_back(part);
        }
        return found;
    }
    // The T whose objects stand in the rectangle `width` wide that runs from start to end, taken
    // from the last sphere hit to the first.
    template <class T>
    static std::vector<T*> CheckInRect(engine::Vector3 start, engine::Vector3 end, float width) {
        float d = engine::Vector3::Distance(start, end);
        std::vector<T*> candidates =
            CheckInSphere<T>((start + end) * 0.5f, 2 * std::sqrt(width * width / 4 + d * d));
        std::vector<T*> kept;
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (IsInRect((*it)->transform()->position(), start, end, width)) kept.push_back(*it);
        }
        return kept;
    }
    // The T whose objects stand in the ground-plane fan of `angle` degrees around the direction
    // from start to end, as far as end, in the order of the sphere query.
    template <class T>
    static std::vector<T*> CheckInTriangle(engine::Vector3 start, engine::Vector3 end, float angle) {
        std::vector<T*> candidates = CheckInSphere<T>(start, 2 * engine::Vector3::Distance(start, end));
        for (size_t i = candidates.size(); i-- > 0;) {
            if (!IsInFan(candidates[i]->transform()->position(), start, end, angle))
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return candidates;
    }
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
    static bool IsInRect(engine::Vector3 p, engine::Vector3 start, engine::Vector3 end, float width);
    // The fan is approximated by the two triangles (start, B, end) and (start, A, end), A and B at
    // the distance of end on either side of it.
    static bool IsInFan(engine::Vector3 p, engine::Vector3 start, engine::Vector3 end, float angle);
};

}  // namespace Halvane::Game
