// The scene-hierarchy and transform helpers of Helper.
#include "framework/core/extensions/helper.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace Velorn {
namespace {

// Adds matches in depth-first order, a parent before its children, and tests t itself. A match
// does not end the descent, so matches nested in matches are found too. t must not be null.
void CollectNamed(engine::Transform* t, std::string_view name, std::vector<engine::Transform*>& out) {
    if (t->gameObject()->name() == name) out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i)
        CollectNamed(t->GetChild(i), name, out);
}

// Visits t first and then each child's subtree, inactive or not, as no state is checked here. The
// child count is read again on every step, so a visit that adds or removes children changes what
// is walked.
void ForSubtree(engine::Transform* t, const std::function<void(engine::GameObject*)>& visit) {
    visit(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i)
        ForSubtree(t->GetChild(i), visit);
}

}  // namespace

// Depth-first search that never tests parent itself. A child's whole subtree is searched before
// its next sibling: if parent holds A and X, in that order, and A holds another X, the one inside
// A is returned.
engine::Transform* Helper::FindChildRecursively(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindChildRecursively(child, name)) return found;
    }
    return nullptr;
}

// Unlike FindChildRecursively, the search includes parent, so parent comes first in the result
// when its own name matches.
std::vector<engine::Transform*> Helper::FindChildrenRecursively(engine::Transform* parent,
                                                                std::string_view name) {
    std::vector<engine::Transform*> out;
    if (parent) CollectNamed(parent, name, out);
    return out;
}

// Climbs from child towards the root, so a descendant at any depth counts, but a transform is not
// its own child. The cost depends on the depth, not on the size of the tree.
bool Helper::IsMyChild(const engine::Transform* parent, const engine::Transform* child) {
    if (!parent || !child) return false;
    for (const engine::Transform* t = child->parent(); t; t = t->parent()) {
        if (t->GetInstanceID() == parent->GetInstanceID()) return true;
    }
    return false;
}

void Helper::SetParent(engine::GameObject* go, engine::GameObject* parent) {
    if (!go || !parent) return;
    go->transform()->SetParent(parent->transform());
    // Done after the move, so that the zero position, unit scale and identity rotation are set
    // relative to the new parent.
    ResetTransform(go->transform());
}

void Helper::SetParent(engine::Transform* objTrans, engine::Transform* parent, bool resetPosition) {
    if (!objTrans || !parent) return;
    objTrans->SetParent(parent);
    if (resetPosition) ResetTransform(objTrans);
}

// A null parent is caught by the Transform overload, which then leaves the object where it is,
// without a reset.
void Helper::SetParent(engine::GameObject* go, engine::Transform* parent) {
    if (!go) return;
    SetParent(go->transform(), parent, true);
}

void Helper::ResetTransform(engine::Transform* objTrans) {
    if (!objTrans) return;
    objTrans->localPosition(engine::Vector3::zero());
    objTrans->localScale(engine::Vector3::one());
    objTrans->localRotation(engine::Quaternion::identity());
}

void Helper::SetLocalPosition(engine::Transform* tran, float x, float y, float z) {
    if (tran) tran->localPosition({x, y, z});
}

void Helper::SetLocalPosition(engine::Transform* tran, engine::Vector3 pos) {
    if (tran) tran->localPosition(pos);
}

void Helper::DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // Counts down so that a child leaving the list cannot shift the ones still to be handled. The
    // test i-- > 0 also ends the loop correctly for an unsigned i and for no children.
    for (size_t i = parent->childCount(); i-- > 0;)
        engine::Object::Destroy(parent->GetChild(i));
}

void Helper::SetLayerRecursively(engine::Transform* parent, int layer) {
    if (!parent) return;
    ForSubtree(parent, [layer](engine::GameObject* go) { go->layer = layer; });
}

void Helper::PassLayer(engine::GameObject* templateObject, engine::GameObject* go) {
    if (!templateObject || !go) return;
    SetLayerRecursively(go->transform(), templateObject->layer);
}

// Works only when parent itself is on originalLayer; otherwise the subtree stays as it is. Objects
// on a third layer keep it, but their children are still visited: switching 5 to 9 turns a chain
// of layers 5, 7, 5 into 9, 7, 9.
void Helper::SwitchLayerRecursively(engine::Transform* parent, int newLayer, int originalLayer) {
    if (!parent || newLayer == originalLayer || parent->gameObject()->layer != originalLayer) return;
    ForSubtree(parent, [&](engine::GameObject* go) {
        if (go->layer == originalLayer) go->layer = newLayer;
    });
}

void Helper::SetShaderRecursively(engine::Transform* parent, const std::shared_ptr<engine::Shader>& shader) {
    if (!parent) return;
    ForSubtree(parent, [&shader](engine::GameObject* go) {
        auto* renderer = go->GetComponent<engine::Renderer>();
        // A particle system exempts only its own object; the children below it are still visited.
        if (renderer && renderer->material && !go->GetComponent<engine::ParticleSystem>())
            renderer->material->shader = shader;
    });
}

void Helper::SetCollider(engine::GameObject* go, bool hasColider) {
    if (!go) return;
    for (engine::Collider* c : go->GetComponentsInChildren<engine::Collider>(false))
        c->enabled(hasColider);
}

}  // namespace Velorn
