/*
 * Turns a 2D or 3D collider into world-space points by testing its concrete type and passing local
 * points through its transform. A type that no cast recognises yields a single point, the object's
 * position, so the result then has a place but no extent. The points of a polygon or an edge keep
 * the collider's own order.
 */
#include "app/shape_outline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace app {

namespace {

// Adds the collider's offset before the transform is applied, so the offset turns and scales with
// the object. An empty `local` gives an empty outline.
std::vector<engine::Vector3> Carried(const engine::Transform& t, engine::Vector2 offset,
                                     const std::vector<engine::Vector2>& local) {
    std::vector<engine::Vector3> out;
    out.reserve(local.size());
    for (engine::Vector2 p : local)
        out.push_back(t.TransformPoint({p.x + offset.x, p.y + offset.y, 0}));
    return out;
}

}  // namespace

std::vector<engine::Vector3> WorldOutline(const engine::Collider2D& shape) {
    const engine::Transform& t = *shape.transform();
    if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(&shape)) {
        const engine::Vector2 h = box->size() * 0.5f;
        return Carried(t, shape.offset(), {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
    }
    if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&shape)) {
        // A circle stays round under its object's scale: the larger of the two.
        const engine::Vector3 scale = t.lossyScale();
        const float r = circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const engine::Vector3 c = t.TransformPoint({shape.offset().x, shape.offset().y, 0});
        // Left, right, bottom and top along the world's axes, whatever the object's rotation: good
        // for bounds, but not a walk round the rim.
        return {{c.x - r, c.y, c.z}, {c.x + r, c.y, c.z}, {c.x, c.y - r, c.z}, {c.x, c.y + r, c.z}};
    }
    if (auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&shape))
        return Carried(t, shape.offset(), polygon->points());
    if (auto* edge = dynamic_cast<const engine::EdgeCollider2D*>(&shape))
        return Carried(t, shape.offset(), edge->points());
    return {t.position()};
}

std::vector<engine::Vector3> WorldOutline(const engine::Collider& shape) {
    const engine::Transform& t = *shape.transform();
    auto* box = dynamic_cast<const engine::BoxCollider*>(&shape);
    if (!box) return {t.position()};
    const engine::Vector3 h = box->size * 0.5f;
    std::vector<engine::Vector3> out;
    // The three bits of `corner` pick the sign on x, y and z: corner 5 (binary 101) is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local{box->center.x + ((corner & 1) ? h.x : -h.x),
                                    box->center.y + ((corner & 2) ? h.y : -h.y),
                                    box->center.z + ((corner & 4) ? h.z : -h.z)};
        out.push_back(t.TransformPoint(local));
    }
    return out;
}

}  // namespace app
