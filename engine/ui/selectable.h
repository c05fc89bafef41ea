// Selectable: the base of the widgets a pointer works (button, toggle, slider). It is usable when
// it is interactable itself and every canvas group above it allows interaction; it follows whether
// the pointer is down on it and inside it. Button calls its onClick when a click lands on it while
// usable. Components of a user-interface object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    // The graphic that shows the widget (its click area is the graphics under it).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }
    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<void()> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, without a pointer.
    void Press();
};

}  // namespace engine
