// GameObject: a node of the scene tree. It owns its components (the transform first) and its
// children; a scene owns its root objects. Objects made from a template remember the template's
// builder, so that they can be instantiated again.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class Transform;
class GameObject;

// Fills a freshly made root object with its components and children.
using TemplateBuilder = std::function<void(GameObject* root)>;

class GameObject final : public Object {
  public:
    // A new active object in the active scene, or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);
    // The same with a transform of class TransformT (a rect transform for user-interface objects).
    template <class TransformT>
    static GameObject* CreateWith(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }
    Scene* scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject* root() const;
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Moves this object under `newParent` (nullptr: a root of its scene) at the end of its children.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    // A descendant by a path of names separated by "/" (inactive ones included), or nullptr.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    // "Root/Child/Leaf".
    std::string GetPath() const;
    void ForEachDescendant(const std::function<void(GameObject*)>& visit, bool includeSelf = true);

    // The first active object with this name, or with this path of names ("[App]/ApplicationMgr"),
    // searched through every loaded scene.
    static GameObject* Find(std::string_view pathOrName);
    static GameObject* FindWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Templates.
    // Builds a fresh object tree with `builder` (hooks run once the whole tree exists), under
    // `parent` or as a root of the active scene. The root is inactive when `active` is false.
    static GameObject* Instantiate(std::string name, const TemplateBuilder& builder,
                                   GameObject* parent = nullptr, bool active = true);
    // A copy of an object that was made from a template: the template is built again, then the
    // original's name, activity and transform are copied. Throws NotSupportedException otherwise.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    bool HasTemplate() const { return static_cast<bool>(builder_); }

    void KeepAcrossSceneLoads();
    bool keptAcrossSceneLoads() const { return kept_; }

  protected:
    void OnDestroyRequested(bool immediate) override;

  private:
    friend class World;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name);
    static GameObject* CreateBare(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    std::unique_ptr<GameObject> DetachFromOwner();
    size_t siblingCount() const;
    void MarkTreeDestroyed();

    template <class T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, bool firstOnly,
                                  std::vector<T*>& out);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::shared_ptr<const TemplateBuilder> builder_;
    bool activeSelf_ = true;
    bool kept_ = false;
};

// Calls `visit` for every object of every loaded scene, depth first; stops when it answers false.
void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject*)>& visit);

template <class TransformT>
GameObject* GameObject::CreateWith(std::string name, GameObject* parent) {
    static_assert(std::is_base_of_v<Transform, TransformT>);
    return CreateBare(std::move(name), parent, std::make_unique<TransformT>());
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    if constexpr (std::is_base_of_v<Transform, T>) {
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, bool firstOnly,
                                   std::vector<T*>& out) {
    if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) return;
    for (auto& c : go->components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = detail::ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : go->children_) {
        CollectInChildren(child.get(), includeInactive, firstOnly, out);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, false, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_) {
        if (!go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachSceneObject(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachSceneObject(includeInactive, [&](GameObject* go) {
        for (T* t : go->GetComponents<T>())
            out.push_back(t);
        return true;
    });
    return out;
}

// Component's lookups go through its object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/transform.h"
