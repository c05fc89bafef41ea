#include "engine/physics/collider_2d.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// A point of the shape's own space, placed in its body's frame.
b2Vec2 Place(const Collider2D::Placement& at, Vector2 local) {
    float x = local.x * at.scale.x, y = local.y * at.scale.y;
    float c = std::cos(at.angle), s = std::sin(at.angle);
    return {at.origin.x + c * x - s * y, at.origin.y + s * x + c * y};
}

// Box2D's polygons need at least three points that are not all on one line; a degenerate outline
// gets no shape rather than a broken one.
void AddPolygon(const std::vector<b2Vec2>& points, std::vector<std::unique_ptr<b2Shape>>& out) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
    auto polygon = std::make_unique<b2PolygonShape>();
    float area2 = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& p = points[i];
        const b2Vec2& q = points[(i + 1) % points.size()];
        area2 += p.x * q.y - q.x * p.y;
    }
    if (std::fabs(area2) < 1e-8f) return;
    polygon->Set(points.data(), static_cast<int32>(points.size()));
    out.push_back(std::move(polygon));
}

}  // namespace

Collider2D::~Collider2D() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveCollider(this);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().AddCollider(this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    OnDisable();
}

void Collider2D::Changed() {
    dirty = true;
}

void Collider2D::isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    Changed();
}

void Collider2D::offset(Vector2 value) {
    offset_ = value;
    Changed();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (Rigidbody2D* body = attachedBody.get()) return body;
    // Before the first step the shape is not built yet: the body it will be a part of.
    if (!fixtures.empty() || ownBody) return nullptr;
    return NearestBody();
}

Rigidbody2D* Collider2D::NearestBody() const {
    for (const GameObject* go = gameObject(); go; go = go->parent()) {
        for (Rigidbody2D* candidate : go->GetComponents<Rigidbody2D>()) {
            if (candidate->body()) return candidate;
        }
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->Sync();
    for (const b2Fixture* f : fixtures) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

void CircleCollider2D::radius(float value) {
    radius_ = value < 0 ? 0 : value;
    Changed();
}

void CircleCollider2D::BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = Place(at, offset());
    // A circle stays round: it takes the larger of its object's two scales.
    circle->m_radius = radius_ * std::max(std::fabs(at.scale.x), std::fabs(at.scale.y));
    out.push_back(std::move(circle));
}

void BoxCollider2D::size(Vector2 value) {
    size_ = {std::fabs(value.x), std::fabs(value.y)};
    Changed();
}

void BoxCollider2D::BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float hx = size_.x / 2, hy = size_.y / 2;
    Vector2 o = offset();
    AddPolygon({Place(at, o + Vector2{-hx, -hy}), Place(at, o + Vector2{hx, -hy}),
                Place(at, o + Vector2{hx, hy}), Place(at, o + Vector2{-hx, hy})},
               out);
}

void PolygonCollider2D::points(std::vector<Vector2> value) {
    points_ = std::move(value);
    Changed();
}

void PolygonCollider2D::BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const {
    std::vector<b2Vec2> placed;
    for (Vector2 p : points_)
        placed.push_back(Place(at, offset() + p));
    if (placed.size() <= b2_maxPolygonVertices) {
        AddPolygon(placed, out);
        return;
    }
    for (size_t i = 1; i + 1 < placed.size(); ++i)
        AddPolygon({placed[0], placed[i], placed[i + 1]}, out);
}

void EdgeCollider2D::points(std::vector<Vector2> value) {
    points_ = std::move(value);
    Changed();
}

void EdgeCollider2D::BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const {
    std::vector<b2Vec2> placed;
    for (Vector2 p : points_) {
        b2Vec2 q = Place(at, offset() + p);
        if (!placed.empty() && b2DistanceSquared(placed.back(), q) <= b2_linearSlop * b2_linearSlop) continue;
        placed.push_back(q);
    }
    // One two-sided edge per segment: Box2D's chains only stop what comes from one side.
    for (size_t i = 0; i + 1 < placed.size(); ++i) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(placed[i], placed[i + 1]);
        out.push_back(std::move(edge));
    }
}

}  // namespace engine

#include "engine/physics/collision_2d.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace engine
