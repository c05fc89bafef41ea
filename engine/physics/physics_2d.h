// Physics2D: the 2D physics world as game code sees it: gravity, which layers collide, and the
// queries (a point, a ray or line, a circle) limited to a mask of layers. Queries see the shapes
// as they stand now, including those enabled or moved since the last step; trigger shapes are
// found too; shapes of destroyed objects are not. The world steps in the frame loop's physics
// steps (Simulate), a fixed time apart, so a game plays the same on the virtual clock every time.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none: nothing was hit
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    // Share of the ray's length at the hit (0 to 1).
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

class Physics2D {
  public:
    static Vector2 gravity();
    static void gravity(Vector2 value);

    // Whether shapes on the two layers touch (all pairs do until told otherwise).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The first shape (in the order they were enabled) that holds the point.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kEverything);
    // Every shape that holds the point or overlaps the circle, in the order they were enabled.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = LayerMask::kEverything);
    // The nearest shape along the ray within `distance` (infinity: no limit). A ray that starts
    // inside a shape hits it at its start with distance 0; a ray of length 0 is a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::kEverything);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = LayerMask::kEverything);

    // Frame loop: one step of `seconds`, then the contact messages of that step.
    static void Simulate(float seconds);

    static constexpr float kInfinity = 1e30f;
};

}  // namespace engine
