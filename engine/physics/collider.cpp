#include "engine/physics/collider.h"

#include "engine/core/enabled_list.h"
#include "engine/core/game_object.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Collider::Raycast(const Ray&, RaycastHit&, float) const {
    return false;
}

bool Collider::OverlapsSphere(Vector3, float) const {
    return false;
}

std::vector<Collider*> Collider::enabledColliders() {
    return EnabledList<Collider>::Live();
}

void Collider::OnEnable() {
    EnabledList<Collider>::Add(this);
}

void Collider::OnDisable() {
    EnabledList<Collider>::Remove(this);
}

}  // namespace engine
