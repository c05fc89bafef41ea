// CellHandler: one cell of a list view, the scene object that shows one item at a time. The list
// view owns the handler; the object is a child of the view's content and is held weakly.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class CellHandler {
  public:
    CellHandler() = default;
    explicit CellHandler(engine::GameObject* cell) { handlerObjcet(cell); }

    engine::GameObject* handlerObjcet() const { return m_HandlerObject.get(); }
    // Another object becomes the cell.
    void handlerObjcet(engine::GameObject* value) {
        m_HandlerObject = value;
        m_Root = engine::AsRectTransform(value);
    }
    engine::RectTransform* root() const { return m_Root.get(); }
    // The item shown; negative while the cell is free.
    int dataIndex() const { return m_DataIndex; }
    void dataIndex(int value) { m_DataIndex = value; }
    bool isFree() const { return m_DataIndex < 0; }

    // Centres the cell on `position` (the offset from the content's centre), at unit scale.
    void UpdatePosition(engine::Vector2 position);
    // Shown while it holds an item, hidden while free; the object is touched only on a change.
    void UpdateActivityState();

  private:
    engine::Ref<engine::GameObject> m_HandlerObject;
    engine::Ref<engine::RectTransform> m_Root;
    int m_DataIndex = -1;
};

}  // namespace Velorn
