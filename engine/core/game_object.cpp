/*
 * Keeps the tree of game objects: it creates them with their transform, moves them between parents
 * and scenes, finds them, copies them from templates and starts their destruction. Each object in
 * the tree is owned by one list, its parent's children or, for a root, its scene's roots; parent_
 * and scene_ are plain back pointers that must change along with that list. When an object's
 * effective active state changes, World is told. Destruction marks the whole branch first and then
 * hands it to World, so marked objects can still sit in the lists and lookups have to skip them.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/core/exceptions.h"
#include "engine/core/scene.h"
#include "engine/core/scene_revision.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) {
    Object::name(std::move(name));
}

GameObject::~GameObject() {
    // Children go first, then the components from the last added to the transform.
    children_.clear();
    // Popping one at a time fixes the order, which the vector's own destructor does not promise.
    while (!components_.empty())
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateBare(std::move(name), parent, std::make_unique<Transform>());
}

// The object enters its owner's list, with parent_ and scene_ set, before the transform is
// attached, because Attach reads the active state through the parent chain. A null or destroyed
// parent makes a root in the active scene, or in the kept scene when none is active.
GameObject* GameObject::CreateBare(std::string name, GameObject* parent,
                                   std::unique_ptr<Transform> transform) {
    World& w = World::Get();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent && !parent->IsDestroyed()) {
        go->parent_ = parent;
        go->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = w.activeScene() ? w.activeScene() : w.keptScene();
        go->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    SceneRevision::Advance();
    go->transform_ = transform.get();
    go->Attach(std::move(transform));
    go->transform_->OnAttached();
    return go;
}

// The back pointer is set and the component stored before World sees it, so whatever Awaken runs
// can already reach its object. On an inactive object the component is only registered here.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    SceneRevision::Advance();
    World& w = World::Get();
    w.Register(c);
    if (activeInHierarchy()) w.Awaken(c);
    return c;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    Transform* fresh = transform.get();
    fresh->CopyFrom(*old);
    fresh->gameObject_ = this;
    // The transform keeps the first place among the components.
    auto it = std::find_if(components_.begin(), components_.end(), [old](auto& p) { return p.get() == old; });
    // Holds the old transform until the new one is in place, registered and, if active, awakened.
    // It is freed before the return, so pointers to it taken earlier must not be used afterwards.
    std::unique_ptr<Component> previous = std::move(*it);
    *it = std::move(transform);
    transform_ = fresh;
    SceneRevision::Advance();
    fresh->OnAttached();
    World& w = World::Get();
    w.Register(fresh);
    if (activeInHierarchy()) w.Awaken(fresh);
    previous.reset();
    return fresh;
}

Scene* GameObject::scene() const {
    return scene_;
}

// One inactive ancestor is enough to make the whole branch below it inactive. Nothing is cached,
// so each call walks up the parents.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_) {
        if (!go->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || IsDestroyed()) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    SceneRevision::Advance();
    bool nowActive = activeInHierarchy();
    // Under an inactive parent, setting activeSelf_ to true leaves both readings false, and World
    // has nothing to do.
    if (wasActive == nowActive) return;
    World& w = World::Get();
    if (nowActive)
        w.Activate(this);
    else
        w.Deactivate(this);
}

GameObject* GameObject::root() const {
    const GameObject* go = this;
    while (go->parent_)
        go = go->parent_;
    return const_cast<GameObject*>(go);
}

// Moves ownership from the parent's or scene's list to the caller; dropping the result deletes the
// object. parent_ and scene_ keep their old values until the caller sets them. Null means the
// object was not in the list.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

size_t GameObject::siblingCount() const {
    return parent_ ? parent_->children_.size() : scene_->roots_.size();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || IsDestroyed()) return;
    // A cycle would leave the branch owned by its own descendant and reachable from no scene.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("Cannot make '" + name() + "' a child of itself or of one of its descendants");
        return;
    }
    // Read before the move and compared afterwards, since a new chain of parents can switch the
    // whole branch on or off without any change to activeSelf_.
    bool wasActive = activeInHierarchy();
    GameObject* oldParent = parent_;
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        ForEachDescendant([scene = newParent->scene_](GameObject* g) { g->scene_ = scene; });
    } else {
        parent_ = nullptr;
        // An object marked as kept returns to the kept scene even if its last parent lived in
        // another one; the rest become roots of the scene they are in.
        Scene* target = kept_ ? World::Get().keptScene() : scene_;
        target->roots_.push_back(std::move(owned));
        ForEachDescendant([target](GameObject* g) { g->scene_ = target; });
    }
    SceneRevision::Advance();
    transform_->OnParentChanged(oldParent ? oldParent->transform_ : nullptr, worldPositionStays);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            World::Get().Activate(this);
        else
            World::Get().Deactivate(this);
    }
}

int GameObject::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // Out-of-range values go to the nearest end. The list holds at least this object, so the upper
    // bound is not negative.
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (target == current) return;
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index counts places after the removal: in A, B, C, D, moving A to 2 first leaves B, C, D
    // and then gives B, C, A, D.
    list.insert(list.begin() + target, std::move(owned));
    SceneRevision::Advance();
}

// Takes one path part per level: "a/b" finds child a, then b among its children. The first live
// child with the right name is taken without going back, so of two children named a only the first
// is searched for b. An empty part, as after a trailing slash, matches only a child whose name is
// empty.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& c : at->children_) {
            if (!c->IsDestroyed() && c->name() == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// An object does not count as its own child, which is why SetParent tests for that case
// separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* go = parent_; go; go = go->parent_) {
        if (go == ancestor) return true;
    }
    return false;
}

std::string GameObject::GetPath() const {
    std::string path = name();
    for (const GameObject* go = parent_; go; go = go->parent_)
        path = go->name() + "/" + path;
    return path;
}

void GameObject::ForEachDescendant(const std::function<void(GameObject*)>& visit, bool includeSelf) {
    if (includeSelf) visit(this);
    // Going by index and rereading the size lets a visit append children without breaking the
    // walk; those are visited too.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->ForEachDescendant(visit, true);
}

void GameObject::MarkTreeDestroyed() {
    MarkDestroyed();
    SceneRevision::Advance();
    for (auto& c : components_)
        c->MarkComponentDestroyed();
    for (auto& child : children_)
        child->MarkTreeDestroyed();
}

void GameObject::OnDestroyRequested(bool immediate) {
    // A repeated request changes nothing, but an immediate one still goes through, so an object
    // waiting in the queue can be destroyed at once.
    if (IsDestroyed() && !immediate) return;
    MarkTreeDestroyed();
    World& w = World::Get();
    if (immediate)
        w.DestroyNow(this);
    else
        w.QueueDestroy(this);
}

void GameObject::KeepAcrossSceneLoads() {
    if (parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects.");
        return;
    }
    if (kept_) return;
    // Set even when the object already lies in the kept scene, because SetParent reads it to
    // choose the scene when the object becomes a root again.
    kept_ = true;
    Scene* target = World::Get().keptScene();
    if (scene_ == target) return;
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    target->roots_.push_back(std::move(owned));
    ForEachDescendant([target](GameObject* g) { g->scene_ = target; });
}

// Walks depth first, each parent before its children. When visit returns false the walk ends for
// all scenes. A destroyed object is skipped with its whole branch, and so is an inactive one
// unless includeInactive is set.
void ForEachSceneObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    std::function<bool(GameObject*)> walk = [&](GameObject* go) -> bool {
        if (go->IsDestroyed()) return true;
        if (!includeInactive && !go->activeSelf()) return true;
        if (!visit(go)) return false;
        for (size_t i = 0; i < go->childCount(); ++i) {
            if (!walk(go->GetChild(i))) return false;
        }
        return true;
    };
    for (Scene* s : World::Get().loadedScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (!walk(root)) return;
        }
    }
}

// "/Canvas/Panel" loses its slash and splits into first "Canvas" and rest "Panel"; only roots may
// match the first part. Without the leading slash an object at any depth may. If the rest is not
// found below one match, the search goes on to the next object of that name.
GameObject* GameObject::Find(std::string_view pathOrName) {
    if (pathOrName.empty()) return nullptr;
    bool fromRoot = pathOrName.front() == '/';
    if (fromRoot) pathOrName.remove_prefix(1);
    size_t slash = pathOrName.find('/');
    std::string_view first = pathOrName.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachSceneObject(false, [&](GameObject* go) {
        if (fromRoot && go->parent_) return true;
        if (go->name() != first) return true;
        if (rest.empty()) {
            found = go;
            return false;
        }
        GameObject* leaf = go->FindChild(rest);
        // The walk has checked only the objects down to go; the leaf, or something between the
        // two, may still be inactive.
        if (leaf && leaf->activeInHierarchy()) {
            found = leaf;
            return false;
        }
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachSceneObject(false, [&](GameObject* go) {
        if (go->tag != tag) return true;
        found = go;
        return false;
    });
    return found;
}

GameObject* GameObject::Instantiate(std::string name, const TemplateBuilder& builder, GameObject* parent,
                                    bool active) {
    World& w = World::Get();
    w.BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = Create(std::move(name), parent);
        // The stored builder is what lets the other overload copy this object later.
        root->builder_ = std::make_shared<const TemplateBuilder>(builder);
        // Switched off before the builder runs, so that Attach does not awaken the components it
        // adds.
        if (!active) {
            root->activeSelf_ = false;
            SceneRevision::Advance();
        }
        builder(root);
    } catch (...) {
        // Each BeginConstruction needs its EndConstruction, also when the builder throws.
        w.EndConstruction();
        throw;
    }
    w.EndConstruction();
    return root;
}

// Copies by running the original's template again, so components come out as the builder makes
// them, without changes made to the original's components since. Name, active flag, layer and tag
// are taken over before the builder runs.
GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) throw ArgumentException("The Object you want to instantiate is null.");
    if (!original->builder_) {
        throw NotSupportedException("'" + original->name() +
                                    "' was not made from a template and cannot be copied");
    }
    World& w = World::Get();
    w.BeginConstruction();
    GameObject* copy = nullptr;
    try {
        // With a null parent the copy becomes a root, even when the original sits under a parent.
        copy = Create(original->name(), parent);
        copy->builder_ = original->builder_;
        copy->activeSelf_ = original->activeSelf_;
        SceneRevision::Advance();
        copy->layer = original->layer;
        copy->tag = original->tag;
        (*original->builder_)(copy);
        // Comes after the builder, which may set or replace the transform; copied earlier, the
        // original's values could be overwritten.
        copy->transform_->CopyFrom(*original->transform_);
    } catch (...) {
        w.EndConstruction();
        throw;
    }
    w.EndConstruction();
    return copy;
}

}  // namespace engine
