#include "engine/physics/rigidbody.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            velocity += force / mass;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

}  // namespace engine
