// Collider2D: a shape in the 2D physics world while it is enabled and its object active. It is a
// part of the nearest enabled Rigidbody2D on its object or above it; without one it stands still
// where its transform puts it (a transform moved by code carries it along at the next step). A
// trigger shape feels what enters it without pushing back. The shape takes its object's scale
// when it is built: when enabled, and again after a change to its size, offset or trigger flag.
// The concrete shapes are circles, boxes, convex polygons and open chains of edges.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class ContactReceiver2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void offset(Vector2 value);

    // The body it is a part of, or nullptr when it stands alone.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the shape (false while the shape is off).
    bool OverlapPoint(Vector2 point) const;

    // Physics world only.
    struct Placement {
        Vector2 origin;   // the shape's origin in the body's frame
        float angle = 0;  // radians, in the body's frame
        Vector2 scale{1, 1};
    };
    // The Box2D shapes of this collider, placed in the body's frame.
    virtual void BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    // The nearest Rigidbody2D with a body on its object or above it: the one its shapes go to.
    Rigidbody2D* NearestBody() const;
    std::vector<b2Fixture*> fixtures;
    b2Body* ownBody = nullptr;      // the still body of a collider without a Rigidbody2D
    Ref<Rigidbody2D> attachedBody;  // the Rigidbody2D whose body holds the fixtures
    bool dirty = true;
    uint64_t order = 0;                         // when it was enabled, for queries that answer in that order
    float lastX = 0, lastY = 0, lastAngle = 0;  // pose last given to ownBody
    // The contact receivers on its object and its body's object, and what those objects' lists of
    // components looked like when they were found (their lengths and last components: an added
    // component goes last).
    struct Receiver {
        WeakHandle component;
        ContactReceiver2D* receiver = nullptr;
    };
    struct ComponentsSeen {
        WeakHandle object;
        size_t count = 0;
        WeakHandle last;
        bool operator==(const ComponentsSeen&) const = default;
    };
    std::vector<Receiver> receivers;
    ComponentsSeen receiversOf, receiversOfBody;
    bool receiversKnown = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A change that needs the shape built again.
    void Changed();

  private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void radius(float value);
    void BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void size(Vector2 value);
    void BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    Vector2 size_{1, 1};
};

// A convex outline, points in the object's space in either winding; more than eight points are
// split into a fan of convex pieces.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void points(std::vector<Vector2> value);
    void BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of edges through its points (at least two; consecutive equal points are dropped),
// solid from both sides.
class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void points(std::vector<Vector2> value);
    void BuildShapes(const Placement& at, std::vector<std::unique_ptr<b2Shape>>& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
