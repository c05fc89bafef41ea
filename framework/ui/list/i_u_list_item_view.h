// IUListItemView: tells a list view how large an item is; it sits on the item template. The base
// answers the size of its own rectangle for every item; item views that know their items' sizes
// derive UListItemView and answer per index.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class IUListItemView : public engine::Component {
  public:
    // Its own rectangular node, found on first use.
    engine::RectTransform* rectTransform();
    // The index is ignored: every item is as large as this node's rectangle.
    virtual engine::Vector2 GetItemSize(int index);

  private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

class UListItemView : public IUListItemView {};

}  // namespace Velorn
