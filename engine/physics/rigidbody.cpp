/*
 * Gathers pushes between physics steps and spends them in FixedUpdate. Forces and accelerations
 * wait in the pending sums, while impulses and velocity changes reach the velocity at once. Each
 * step updates the velocity before the position, so a push moves the body in the very step that
 * spends it.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

// Adds `amount` to the pending push or to the velocity, as the mode says.
void Apply(Vector3 amount, ForceMode mode, float mass, Vector3& pending, Vector3& velocity) {
    switch (mode) {
        case ForceMode::Force:
            pending += amount;
            break;
        case ForceMode::Acceleration:
            // FixedUpdate divides by the mass again: acceleration 3 on mass 2 pends 6, and a 0.02
            // s step adds 6 * 0.01 = 0.06, the same as 3 * 0.02.
            pending += amount * mass;
            break;
        case ForceMode::Impulse:
            velocity += amount / mass;
            break;
        case ForceMode::VelocityChange:
            velocity += amount;
            break;
    }
}

}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    Apply(force, mode, mass, pendingForce_, velocity);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    Apply(torque, mode, mass, pendingTorque_, angularVelocity);
}

void Rigidbody::FixedUpdate() {
    if (isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    velocity += pendingForce_ * (dt / mass);
    angularVelocity += pendingTorque_ * (dt / mass);
    pendingForce_ = pendingTorque_ = Vector3::zero();
    if (useGravity) velocity += Physics::gravity * dt;
    // Held at 0 because a large drag would otherwise reverse the motion: drag 60 at 0.02 s gives 1
    // - 1.2 = -0.2.
    velocity = velocity * std::max(0.0f, 1 - drag * dt);
    angularVelocity = angularVelocity * std::max(0.0f, 1 - angularDrag * dt);
    Transform* t = transform();
    t->position(t->position() + velocity * dt);
    const float radians = angularVelocity.magnitude() * dt;
    // A zero angular velocity has no direction to serve as the axis.
    if (radians > 0)
        t->rotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, angularVelocity) * t->rotation());
}

}  // namespace engine
