// Rigidbody: the 3D physics state of an object. This engine runs no 3D simulation: a force or an
// acceleration waits for the next physics step (pendingForce), an impulse or a velocity change
// acts on the velocity at once; a kinematic body takes no forces.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody : public Component {
  public:
    bool isKinematic = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    Vector3 velocity;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // What the next step would apply, as a force (accelerations are multiplied by the mass).
    Vector3 pendingForce() const { return pendingForce_; }

  private:
    Vector3 pendingForce_;
};

}  // namespace engine
