#include "engine/physics/collider.h"

#include "engine/core/reset_hooks.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::vector<Ref<Collider>>& Listed() {
    static auto* list = [] {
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

std::vector<Collider*> Collider::enabledColliders() {
    std::vector<Collider*> out;
    for (const Ref<Collider>& c : Listed()) {
        if (c && !c->IsDestroyed()) out.push_back(c.get());
    }
    return out;
}

void Collider::OnEnable() {
    auto& list = Listed();
    std::erase_if(list, [](const Ref<Collider>& c) { return !c; });
    list.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase_if(Listed(), [this](const Ref<Collider>& c) { return !c || c.get() == this; });
}

}  // namespace engine
