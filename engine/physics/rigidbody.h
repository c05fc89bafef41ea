// Rigidbody: the 3D physics state of an object. A body that is not kinematic moves at each physics
// step: the forces and accelerations added since the last step (pendingForce) and gravity change its
// velocity, drag slows it, and it moves and turns by its velocity and angular velocity; there are no
// collisions. An impulse or a velocity change acts on the velocity at once; a kinematic body takes
// no forces and stays where it is put.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody : public Component {
  public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    Vector3 velocity;
    // Radians a second about each world axis.
    Vector3 angularVelocity;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A turn with the same modes as AddForce; the body is taken as a unit sphere of its mass.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // What the next step would apply, as a force (accelerations are multiplied by the mass).
    Vector3 pendingForce() const { return pendingForce_; }

  protected:
    void FixedUpdate() override;

  private:
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
};

}  // namespace engine
