#include "engine/core/component.h"

#include "engine/core/debug_log.h"
#include "engine/core/scene_revision.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_->name();
}
void Component::name(std::string value) {
    gameObject_->name(std::move(value));
}
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->tag == t;
}

void Component::enabled(bool value) {
    World::Get().SetEnabled(this, value);
}

void Component::OnDestroyRequested(bool immediate) {
    if (this == static_cast<Component*>(gameObject_->transform())) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the object instead.");
        return;
    }
    if (IsDestroyed() && !immediate) return;
    MarkComponentDestroyed();
    SceneRevision::Advance();
    World& w = World::Get();
    if (immediate)
        w.DestroyNow(this);
    else
        w.QueueDestroy(this);
}

void Component::MarkComponentDestroyed() {
    MarkDestroyed();
    // The registrations go the moment the component is marked, before OnDisable and OnDestroy run
    // at the end of the frame: from then on no send and no timer reaches it, not even a handler
    // written as a lambda without a guard, nor one sent by another object's OnDestroy in the same
    // pass; and a new object (perhaps at the same address) may register what this one had.
    connections_.Clear();
}

void Component::Keep(Connection connection) {
    // A destroyed component would keep it until it is freed: let it go at once instead.
    if (IsDestroyed()) return;
    connections_.Add(std::move(connection));
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (IsDestroyed() || !gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                        "' is inactive!");
        return {};
    }
    return World::Get().routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(RoutineHandle handle) {
    World::Get().routines().Stop(handle);
}
void Component::StopCoroutine(const std::string& name) {
    World::Get().routines().StopByName(this, name);
}
void Component::StopAllCoroutines() {
    World::Get().routines().StopAll(this);
}

}  // namespace engine

namespace engine {

void Component::InvokeRepeating(const std::string& name, std::function<void()> action, float delay,
                                float repeatRate) {
    World::Get().invocations().Add(this, name, std::move(action), delay, repeatRate);
}

void Component::CancelInvoke(const std::string& name) {
    World::Get().invocations().Cancel(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return World::Get().invocations().IsInvoking(this, name);
}

}  // namespace engine
