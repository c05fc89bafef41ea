/*
 * Holds the helpers behind the area queries and the pointer test. The rectangle and fan checks
 * decide on single points, which the templates in the header use to filter the hits of a wider
 * sphere query. The fan check rests on the triangle check, which compares areas on the ground
 * plane. CheckClickOn runs a UI ray cast into a shared list and empties it before returning.
 */
#include "game/shell/dormant/extensions/scene_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"

namespace Halvane::Game {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Degrees between two directions; 0 when either is (almost) zero.
float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    float cosine = std::clamp(Vector3::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

// The rotation that turns `from` onto `to` about the axis at right angles to both.
Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 axis = Vector3::Cross(from, to);
    // Parallel directions have no usable cross product, so they need an axis chosen separately or
    // no turn.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Vector3::Dot(from, to) >= 0) return Quaternion::identity();
        // Opposite directions: half a turn about any axis at right angles to them.
        axis = Vector3::Cross(std::fabs(from.x) < 0.9f ? Vector3::right() : Vector3::up(), from);
    }
    return Quaternion::AngleAxis(Angle(from, to), axis);
}

}  // namespace

std::string SceneExtensions::GetTimeStamp() {
    return Velorn::CustomExtensions::GetTimeStampUni();
}

std::string SceneExtensions::GetTimeSecondsStamp() {
    return Velorn::CustomExtensions::GetTimeStampUniSec();
}

double SceneExtensions::GetPowNumber(float x, int y) {
    // Going through the text makes 1.1f the double 1.1 instead of its longer binary value, so the
    // error is not multiplied up.
    double base = Velorn::CustomExtensions::Parse2Double(Velorn::NumberText(x));
    double result = 1;
    for (int i = 0; i < y; ++i)
        result *= base;
    return Velorn::CustomExtensions::Parse2Double(Velorn::ToText(result, "f2"));
}

float SceneExtensions::TriangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y) {
    // Shoelace formula; the absolute value makes the corner order irrelevant. Corners (0,0), (4,0)
    // and (0,3) give 6.
    return std::abs(v0x * v1y + v1x * v2y + v0y * v2x - v0y * v1x - v1y * v2x - v0x * v2y) * 0.5f;
}

bool SceneExtensions::IsINTriangle(engine::Vector3 p, engine::Vector3 c0, engine::Vector3 c1,
                                   engine::Vector3 c2) {
    auto area = [](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
        return TriangleArea(a.x, a.z, b.x, b.z, c.x, c.z);
    };
    // A point inside splits the triangle into three parts with the same total area; outside, the
    // sum is larger. With corners (0,0), (4,0), (0,3), the point (1,1) gives 2 + 1.5 + 2.5 = 6,
    // while (4,3) gives 18. The tolerance is an absolute area, so it weighs more on small
    // triangles.
    return std::abs(area(c0, c1, c2) - (area(p, c0, c1) + area(p, c0, c2) + area(p, c1, c2))) <= 0.01f;
}

bool SceneExtensions::IsInRect(Vector3 p, Vector3 start, Vector3 end, float width) {
    Quaternion frame = Quaternion::LookRotation(end - start, Vector3::up());
    Vector3 left = frame * -Vector3::right();
    Vector3 right = frame * Vector3::right();
    Vector3 forward = frame * Vector3::forward();
    // l, r and f are the midpoints of the side edges and the far edge. Seen from each, an angle of
    // at most 90 degrees between p and start means p lies on the inner side; the dot product
    // covers the near edge.
    Vector3 l = start + left * (width / 2);
    Vector3 r = start + right * (width / 2);
    Vector3 f = start + forward * Vector3::Distance(start, end);
    return Vector3::Dot((end - start).normalized(), p - start) >= 0 && Angle(p - l, start - l) <= 90 &&
           Angle(p - r, start - r) <= 90 && Angle(p - f, start - f) <= 90;
}

bool SceneExtensions::IsInFan(Vector3 p, Vector3 start, Vector3 end, float angle) {
    float d = Vector3::Distance(start, end);
    Quaternion middle = FromToRotation(Vector3::forward(), (end - start).normalized());
    // a and b lie half the angle to either side of the middle line. The straight edges to end run
    // inside the arc: for 60 degrees, a point 15 degrees off the middle counts only to about 0.97
    // of d.
    Vector3 a = start + middle * (Quaternion::AngleAxis(angle / 2, Vector3::up()) * Vector3::forward()) * d;
    Vector3 b = start + middle * (Quaternion::AngleAxis(angle / 2, -Vector3::up()) * Vector3::forward()) * d;
    return IsINTriangle(p, b, end, start) || IsINTriangle(p, a, end, start);
}

std::vector<engine::RaycastResult>& SceneExtensions::m_Result() {
    static std::vector<engine::RaycastResult> results;
    return results;
}

bool SceneExtensions::IsAllRigidBodyQuiet(engine::GameObject* obj) {
    constexpr float kQuietSpeed = 0.5f;
    for (const engine::Rigidbody* body : obj->GetComponentsInChildren<engine::Rigidbody>()) {
        const engine::Vector3 v = body->velocity;
        // Each axis is tested alone, so (0.4, 0.4, 0.4) is quiet although its length is about
        // 0.69.
        if (std::fabs(v.x) > kQuietSpeed || std::fabs(v.y) > kQuietSpeed || std::fabs(v.z) > kQuietSpeed)
            return false;
    }
    return true;
}

bool SceneExtensions::CheckClickOn(engine::GameObject* target) {
    if (!target || !engine::EventSystem::current()) return false;
    engine::PointerEventData pointer;
    engine::Vector3 mouse = engine::Input::mousePosition();
    pointer.position = engine::Vector2(mouse.x, mouse.y);
    engine::Transform* parent = target->transform()->parent();
    // The search begins at the parent, so a target without one is never reported as clicked.
    engine::GraphicRaycaster* raycaster =
        parent ? parent->gameObject()->GetComponentInParent<engine::GraphicRaycaster>() : nullptr;
    if (!raycaster) return false;
    std::vector<engine::RaycastResult>& results = m_Result();
    raycaster->Raycast(pointer, results);
    bool over = false;
    // The last result whose object still exists decides alone; earlier entries are not looked at.
    for (auto it = results.rbegin(); it != results.rend(); ++it) {
        engine::GameObject* hit = it->gameObject.get();
        if (!hit) continue;
        over = hit == target || hit->transform()->IsChildOf(target->transform());
        break;
    }
    // Leaves the shared list empty for the next call.
    results.clear();
    return over;
}

}  // namespace Halvane::Game
