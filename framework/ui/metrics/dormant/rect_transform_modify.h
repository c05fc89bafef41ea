// RectTransformModify: spans its own rectangle between two opposite corners given in its parent's
// space (the first and third of four locating points), with offsets to its size and position. A
// component; it makes its object a user-interface object when it is not one.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class RectTransformModify : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> m_RectTransform;

    // Nothing unless there are at least four points; only x and y of points 0 and 2 are used.
    void SetLocatingPoints(const std::vector<engine::Vector3>& points);
    void SetLocatingPoints(const std::vector<engine::Vector3>& points, engine::Vector2 sizeOffset,
                           engine::Vector2 positionOffset);

  protected:
    void Awake() override;
};

}  // namespace Velorn
