// Component: behaviour attached to a scene object, which owns it. The engine calls its hooks:
// Awake when it is created on an active object (or when its object first becomes active), OnEnable
// and OnDisable as it becomes active-and-enabled and stops being so, Start before its first
// Update, FixedUpdate at each physics step, Update and LateUpdate each frame, OnDestroy when it is freed at
// the end of the frame in which it was destroyed. A hook that throws is logged and the frame goes on.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void name(std::string value) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled, its object active in the hierarchy, and OnEnable has run.
    bool isActiveAndEnabled() const { return enabledState_; }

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

    // Runs `routine` now until its first wait; it then resumes each frame while this component
    // lives and its object stays active. An inactive object cannot start one (an error is logged).
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of scaled time, then every `repeatRate` seconds when it
    // is positive; it goes on while the component is disabled and ends when it is destroyed.
    void InvokeRepeating(const std::string& name, std::function<void()> action, float delay,
                         float repeatRate);
    void Invoke(const std::string& name, std::function<void()> action, float delay) {
        InvokeRepeating(name, std::move(action), delay, 0);
    }
    // Cancels the invocations of that name; with no name, every invocation of this component.
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name = {}) const;

    // Keeps a registration (a listener, a timer) until this component is destroyed.
    void Keep(Connection connection);

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    void OnDestroyRequested(bool immediate) override;

  private:
    // Marks this component destroyed and lets its kept registrations go.
    void MarkComponentDestroyed();

    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyHookDone_ = false;
    ConnectionList connections_;
};

}  // namespace engine

#include "engine/core/game_object.h"
