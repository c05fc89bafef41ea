/*
 * Keeps the settings and velocities of a 2D body in its own fields and copies them to the Box2D
 * body while there is one. Setters store the value first, then push it through ApplySettings,
 * which does nothing without a body. Velocities are read from the live body, since steps change
 * them there, and are saved back to the fields when the component is disabled.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "engine/core/transform.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::OnEnable() {
    // The body must be asked for first; the velocities kept from before can then be handed to it.
    PhysicsWorld2D::Get().AddBody(this);
    if (body_) {
        body_->SetLinearVelocity({velocity_.x, velocity_.y});
        body_->SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
    }
}

void Rigidbody2D::OnDisable() {
    // Both getters read the live body, so they must run before it is removed and body_ is cleared.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    // Existing() rather than Get(), so that disabling does not create a world just to leave it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveBody(this);
    body_ = nullptr;
}

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    // Changing the type or the rotation lock recomputes Box2D's mass from the shapes' density:
    // the mass is set last, scaled so that the body weighs `mass` whatever its shapes' size.
    if (body_->GetType() != ToBox2D(bodyType_)) body_->SetType(ToBox2D(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    // Box2D gives only dynamic bodies a mass.
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        // Inertia grows in proportion to mass: shapes weighing 4 with inertia 2 and a mass_ of 1
        // give factor 0.25 and inertia 0.5. A repeated call finds mass_ already set, so the factor
        // is 1 and nothing drifts.
        float factor = mass_ / data.mass;
        data.I *= factor;
    } else {
        // No shape has given the body weight, so there is nothing to scale and the division is
        // avoided; with inertia 0, torques do not turn it.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
    bodyType_ = value;
    ApplySettings();
}
void Rigidbody2D::mass(float value) {
    // Kept above 0 because Box2D replaces a mass of 0 or less with 1.
    mass_ = value > 1e-4f ? value : 1e-4f;
    ApplySettings();
}
void Rigidbody2D::gravityScale(float value) {
    gravityScale_ = value;
    ApplySettings();
}
void Rigidbody2D::drag(float value) {
    drag_ = value < 0 ? 0 : value;
    ApplySettings();
}
void Rigidbody2D::angularDrag(float value) {
    angularDrag_ = value < 0 ? 0 : value;
    ApplySettings();
}
void Rigidbody2D::freezeRotation(bool value) {
    freezeRotation_ = value;
    ApplySettings();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::velocity(Vector2 value) {
    velocity_ = value;
    if (body_) body_->SetLinearVelocity({value.x, value.y});
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}
void Rigidbody2D::angularVelocity(float value) {
    angularVelocity_ = value;
    if (body_) body_->SetAngularVelocity(value * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    // With a body, the answer is Box2D's position, which can differ from a transform moved since
    // the last step.
    if (!body_) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // A push without a body is dropped, not kept for the next one.
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // The true wakes a sleeping body, which would otherwise ignore the push.
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

}  // namespace engine
