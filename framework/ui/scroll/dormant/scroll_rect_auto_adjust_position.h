// ScrollRectAutoAdjustPosition: snaps a plain scroll view (one without a list view) to whole
// pages after a drag, nudged in the drag's direction so that a short flick still turns a page.
// A component of the scroll view's object, set up by its template; the owner tells the page count.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/scroll/list_layout.h"

namespace engine {
class ScrollRect;
}

namespace Velorn {

class ScrollRectAutoAdjustPosition : public engine::Component,
                                     public engine::IBeginDragHandler,
                                     public engine::IEndDragHandler {
  public:
    // The drag's nudge per screen unit, vertically and horizontally.
    static constexpr float kVerticalNudge = 0.001f;
    static constexpr float kHorizontalNudge = 0.002f;

    Layout m_Layout = Layout::Vertical;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

    void EnableAutoAdjust(int count);
    // To the page nearest `precent`; nothing with fewer than two pages.
    void Move2Target(float precent);
    void Move2Next();
    void Move2Pre();

    int count() const { return m_Count; }
    float cellPrecent() const { return m_CellPrecent; }
    engine::Vector2 beginPosition() const { return m_BeginPosition; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void OnDestroy() override;

  private:
    int m_Count = 0;
    float m_CellPrecent = 0;
    engine::Vector2 m_BeginPosition;
    engine::tween::TweenPtr m_AdjustTween;
};

}  // namespace Velorn
