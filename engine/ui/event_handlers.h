// The pointer-event handler interfaces a component implements to receive the event system's
// events, and ExecuteEvents, which delivers an event to the handlers of an object (or of the nearest
// parent that has one), also to forward an event to another object's handlers.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ExecuteEvents {
  public:
    template <class H>
    using EventFunction = void (*)(H* handler, PointerEventData& eventData);

    static void PointerEnter(IPointerEnterHandler* h, PointerEventData& d) { h->OnPointerEnter(d); }
    static void PointerExit(IPointerExitHandler* h, PointerEventData& d) { h->OnPointerExit(d); }
    static void PointerDown(IPointerDownHandler* h, PointerEventData& d) { h->OnPointerDown(d); }
    static void PointerUp(IPointerUpHandler* h, PointerEventData& d) { h->OnPointerUp(d); }
    static void PointerClick(IPointerClickHandler* h, PointerEventData& d) { h->OnPointerClick(d); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler* h, PointerEventData& d) {
        h->OnInitializePotentialDrag(d);
    }
    static void BeginDrag(IBeginDragHandler* h, PointerEventData& d) { h->OnBeginDrag(d); }
    static void Drag(IDragHandler* h, PointerEventData& d) { h->OnDrag(d); }
    static void EndDrag(IEndDragHandler* h, PointerEventData& d) { h->OnEndDrag(d); }
    static void Drop(IDropHandler* h, PointerEventData& d) { h->OnDrop(d); }

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = &PointerEnter;
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = &PointerExit;
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &PointerDown;
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &PointerUp;
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &PointerClick;
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        &InitializePotentialDrag;
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler = &BeginDrag;
    static constexpr EventFunction<IDragHandler> dragHandler = &Drag;
    static constexpr EventFunction<IEndDragHandler> endDragHandler = &EndDrag;
    static constexpr EventFunction<IDropHandler> dropHandler = &Drop;

    // Calls the handler on every active and enabled component of `target` that implements H, in
    // component order; answers whether there was one. A handler may destroy any of them.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& eventData, EventFunction<H> function);
    // Execute on `root` or, failing that, on the nearest parent that handles H; answers that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData,
                                        EventFunction<H> function);
    // The nearest object at or above `root` with an active handler of H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root);
    template <class H>
    static bool CanHandleEvent(const GameObject* go);
};

template <class H>
bool ExecuteEvents::CanHandleEvent(const GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

template <class H>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& eventData, EventFunction<H> function) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    // The handlers are taken before any runs, held weakly: a handler may add, remove or destroy others.
    std::vector<WeakHandle> handlers;
    for (size_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAt(i);
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c))
            handlers.push_back(c->handle());
    }
    for (const WeakHandle& h : handlers) {
        auto* c = static_cast<Component*>(h.GetAlive());
        if (!c || !c->isActiveAndEnabled()) continue;
        World::GuardCall([&] { function(dynamic_cast<H*>(c), eventData); });
    }
    return !handlers.empty();
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go; go = go->parent()) {
        if (CanHandleEvent<H>(go)) return go;
    }
    return nullptr;
}

template <class H>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, PointerEventData& eventData,
                                            EventFunction<H> function) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute(handler, eventData, function);
    return handler;
}

}  // namespace engine
