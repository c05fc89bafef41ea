// What 2D physics tells the components of the objects that touch: Collision2D describes one
// contact from one side's point of view, and a component that wants the messages also derives
// from ContactReceiver2D. The messages arrive at the physics step, in the order the physics world
// writes down; the references in them read null once their object is destroyed.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    // The other side's shape and body, and this side's shape.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    // The other side's velocity relative to this side's, at the step.
    Vector2 relativeVelocity;

    GameObject* gameObject() const;
};

class ContactReceiver2D {
  public:
    virtual ~ContactReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    // `other` is the shape on the other side of the trigger contact.
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace engine
