// Drag: makes a user-interface element follow the pointer while it is dragged over the loaded small
// game's canvas. Dropped on an object tagged "Grid" it takes that object's place and reports the
// move (OnMoveItemSuccess); dropped elsewhere it goes back to where it began. While dragged it takes
// no raycasts, so that what lies under it can be found.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

class Drag : public engine::Component,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
  public:
    static constexpr const char* kGridTag = "Grid";

    engine::Vector2 offset;
    engine::Vector3 originPos;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> m_SelfRT;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;
    // The pointer's point on the loaded small game's canvas.
    static engine::Vector2 PointerOnCanvas(const engine::PointerEventData& eventData);
    // The drop target under the pointer, when it is tagged "Grid".
    static engine::GameObject* GridUnderPointer(const engine::PointerEventData& eventData);
};

// DragAPPIcon: an app icon that lives in a cell. While dragged it is drawn above every cell (moved
// under the object "SmallGameCanvas"); dropped on an empty cell it moves in and reports the move,
// otherwise it goes back to its cell. Either way it ends centred in its cell.
class DragAPPIcon : public Drag {
  public:
    static constexpr const char* kCanvasName = "SmallGameCanvas";

    engine::Ref<engine::Transform> oldParent;
    engine::Ref<engine::GameObject> canvas;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
