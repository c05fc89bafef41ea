/*
 * Paints the parts of the world that have no texture: sprite renderers without a sprite as
 * coloured boxes, line renderers as segments, and 2D colliders as outlines. Paint wraps the
 * picture and camera in one WorldView, and the three steps draw through it, each over the one
 * before. Outlines come last, so they stay visible on top of boxes and lines. Each step checks the
 * camera's layers and whether the component is active.
 */
#include "engine/render/world_shape_painter.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_view.h"

namespace engine {
namespace {

constexpr Color kOutline{0.2f, 1.0f, 0.4f, 0.9f};
constexpr Color kTriggerOutline{1.0f, 0.9f, 0.2f, 0.9f};
// Circles are drawn as polygons with a corner every 18 degrees.
constexpr int kCircleSegments = 20;

bool Shows(const Camera& camera, const Component* c) {
    return c->isActiveAndEnabled() && camera.DrawsLayer(c->gameObject()->layer);
}

// Takes the list by value, so sorting it leaves the caller's order alone.
void PaintSprites(const WorldView& view, std::vector<SpriteRenderer*> sprites) {
    // Only the sorting order counts here, not distance; equal orders keep the order they came in.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (SpriteRenderer* sprite : sprites) {
        // Those with a sprite are painted with their texture by WorldPainter.
        if (sprite->sprite || !Shows(view.camera, sprite)) continue;
        const Material* material = sprite->material.get();
        Color color = sprite->color;
        // A material's colour multiplies the sprite's colour, while for a line it replaces the
        // start colour.
        if (material) color = color * material->color();
        const Transform* t = sprite->transform();
        Vector3 lo = sprite->localBounds.min(), hi = sprite->localBounds.max();
        // The corners go around the box in turn, and each is transformed by itself, so a rotated
        // or scaled object gives a matching quad. The box is taken at local z = 0, whatever depth
        // localBounds has.
        view.QuadWorld(t->TransformPoint({lo.x, lo.y, 0}), t->TransformPoint({hi.x, lo.y, 0}),
                       t->TransformPoint({hi.x, hi.y, 0}), t->TransformPoint({lo.x, hi.y, 0}), color,
                       material);
    }
}

void PaintLines(const WorldView& view) {
    const Vector3 up = view.camera.transform()->up();
    for (LineRenderer* line : GameObject::FindObjectsOfType<LineRenderer>()) {
        if (!Shows(view.camera, line)) continue;
        std::vector<Vector3> points = line->WorldPositions();
        Color color = line->material ? line->material->color() : line->startColor;
        // Adding 1 to i, rather than subtracting 1 from the size, keeps an empty list from
        // wrapping around; fewer than two points draw nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // Each segment has one width. Four points make three segments with t = 0, 0.5 and 1,
            // so the last reaches endWidth. Two points make one segment, which takes startWidth
            // and avoids dividing by zero.
            float t = points.size() > 2 ? static_cast<float>(i) / static_cast<float>(points.size() - 2) : 0;
            float width = Mathf::LerpUnclamped(line->startWidth, line->endWidth, t);
            // The width in world units, measured on the picture along the camera's own up, so that a
            // camera looking down on the ground shows lines on it as wide as one looking ahead.
            const Vector2 origin = view.ToPicture({0, 0, 0});
            const Vector2 across = view.ToPicture(up * width);
            float pixels = std::hypot(across.x - origin.x, across.y - origin.y);
            // At least one pixel wide, so a thin or distant line doesn't vanish.
            view.Segment(view.ToPicture(points[i]), view.ToPicture(points[i + 1]), std::max(pixels, 1.0f),
                         color);
        }
    }
}

void PaintShapes(const WorldView& view) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Existing();
    // Without a physics world there are no colliders to outline.
    if (!physics) return;
    physics->Sync();
    for (b2Body* body = physics->world().GetBodyList(); body; body = body->GetNext()) {
        const b2Transform& at = body->GetTransform();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* owner = PhysicsWorld2D::ColliderOf(f);
            // Fixtures without a collider are skipped, since there is no component whose layer or
            // state could be checked.
            if (!owner || !Shows(view.camera, owner)) continue;
            Color color = f->IsSensor() ? kTriggerOutline : kOutline;
            // Fixture points are relative to their body, so the body's rotation and position are
            // applied first. The result is placed on the plane z = 0, where the 2D physics takes
            // place.
            auto place = [&](const b2Vec2& local) {
                b2Vec2 w = b2Mul(at, local);
                return view.ToPicture({w.x, w.y, 0});
            };
            std::vector<Vector2> points;
            switch (f->GetType()) {
                case b2Shape::e_circle: {
                    auto* circle = static_cast<b2CircleShape*>(f->GetShape());
                    for (int i = 0; i < kCircleSegments; ++i) {
                        // Step 5 of 20 is a quarter turn. The product is a float, so dividing by
                        // the int count loses nothing. The first corner isn't repeated at the end,
                        // as the outline is drawn closed.
                        float a = 2 * Mathf::PI * static_cast<float>(i) / kCircleSegments;
                        // m_p is the circle's centre relative to the body, so a circle set off
                        // from its body turns around with it.
                        points.push_back(
                            place(circle->m_p + circle->m_radius * b2Vec2(std::cos(a), std::sin(a))));
                    }
                    view.Outline(points, true, color);
                    break;
                }
                case b2Shape::e_polygon: {
                    auto* polygon = static_cast<b2PolygonShape*>(f->GetShape());
                    for (int i = 0; i < polygon->m_count; ++i)
                        points.push_back(place(polygon->m_vertices[i]));
                    view.Outline(points, true, color);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* edge = static_cast<b2EdgeShape*>(f->GetShape());
                    // Passes false, as an edge is a single open segment, unlike the two closed
                    // shapes above.
                    view.Outline({place(edge->m_vertex1), place(edge->m_vertex2)}, false, color);
                    break;
                }
                // Other shape types, such as chains, get no outline.
                default:
                    break;
            }
        }
    }
}

}  // namespace

void WorldShapePainter::Paint(RgbaImage& picture, float scale, float screenHeight, const Camera& camera,
                              const std::vector<SpriteRenderer*>& sprites) {
    const WorldView view{picture, camera, scale, screenHeight};
    PaintSprites(view, sprites);
    PaintLines(view);
    PaintShapes(view);
}

}  // namespace engine
