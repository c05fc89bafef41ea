#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"

namespace engine {

namespace {

std::vector<Ref<Collider>>& Enabled() {
    static std::vector<Ref<Collider>>* list = [] {
        auto* l = new std::vector<Ref<Collider>>();
        ResetHooks::AddPersistent([l] { l->clear(); });
        return l;
    }();
    return *list;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Collider::Raycast(const Ray&, RaycastHit&, float) const {
    return false;
}

std::vector<Collider*> Collider::enabledColliders() {
    std::vector<Collider*> out;
    for (const Ref<Collider>& c : Enabled()) {
        if (c) out.push_back(c.get());
    }
    return out;
}

void Collider::OnEnable() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<Collider>& c) { return !c; });
    list.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Collider>& c) { return !c || c.get() == this; });
}

}  // namespace engine
