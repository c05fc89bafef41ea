#include "engine/physics/physics_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Longest ray Box2D is asked to cast; "no limit" means this far.
constexpr float kLongestRay = 1e5f;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return PhysicsWorld2D::ColliderOf(fixture);
}

// The shapes whose boxes touch `box`, as far as `keep` accepts them, in the order they were enabled.
template <class Keep>
std::vector<Collider2D*> Query(const b2AABB& box, int layerMask, Keep keep) {
    struct Callback : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } callback;
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.Sync();
    w.world().QueryAABB(&callback, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : callback.found) {
        Collider2D* c = ColliderOf(f);
        if (w.Visible(c, layerMask) && keep(f)) out.push_back(c);
    }
    w.InEnableOrder(out);
    return out;
}

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Vector2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld2D::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::gravity(Vector2 value) {
    PhysicsWorld2D::Get().world().SetGravity({value.x, value.y});
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto& ignored = PhysicsWorld2D::Get().ignoredLayers;
    if (ignore) {
        ignored[layer1] |= 1u << layer2;
        ignored[layer2] |= 1u << layer1;
    } else {
        ignored[layer1] &= ~(1u << layer2);
        ignored[layer2] &= ~(1u << layer1);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld2D::Get().LayersTouch(layer1, layer2);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    return Query(box, layerMask, [&](b2Fixture* f) { return f->TestPoint(p); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_radius = radius < 0 ? 0 : radius;
    b2Transform at(b2Vec2(center.x, center.y), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    return Query(box, layerMask, [&](b2Fixture* f) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform()))
                return true;
        }
        return false;
    });
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    float length = direction.magnitude();
    // A ray that starts inside a shape hits it there; a ray without length or direction is only
    // that point.
    if (Collider2D* inside = OverlapPoint(origin, layerMask)) {
        hit.collider = inside;
        hit.point = origin;
        if (length > 0) hit.normal = -direction / length;
        return hit;
    }
    if (length <= 0 || !(distance > 0)) return hit;
    float reach = std::min(distance, kLongestRay);
    b2Vec2 from(origin.x, origin.y);
    b2Vec2 to(origin.x + direction.x / length * reach, origin.y + direction.y / length * reach);

    struct Callback : b2RayCastCallback {
        PhysicsWorld2D* world = nullptr;
        int mask = 0;
        b2Fixture* nearest = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            if (!world->Visible(ColliderOf(fixture), mask)) return -1;  // not this one: go on
            nearest = fixture;
            point = p;
            normal = n;
            fraction = f;
            return f;  // only nearer hits from now on
        }
    } callback;
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    callback.world = &w;
    callback.mask = layerMask;
    w.world().RayCast(&callback, from, to);
    if (!callback.nearest) return hit;
    hit.collider = ColliderOf(callback.nearest);
    hit.point = {callback.point.x, callback.point.y};
    hit.normal = {callback.normal.x, callback.normal.y};
    hit.fraction = callback.fraction;
    hit.distance = callback.fraction * reach;
    return hit;
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    Vector2 d = end - start;
    return Raycast(start, d, d.magnitude(), layerMask);
}

void Physics2D::Simulate(float seconds) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->Step(seconds);
}

}  // namespace engine
