// ModelShow3DMgr: the holder of 3D model previews: each added model stands under it, m_OffsetX
// units beyond the one before, on the layer that only the preview cameras see. A scene-component
// singleton.
#pragma once
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class ModelShow3DMgr : public TMonoSingleton<ModelShow3DMgr> {
  public:
    // The layer of model previews.
    static constexpr int MODEL_LAYER = 9;

    int m_OffsetX = 100;

    void AddModelShow(engine::Transform* target);
    // Counting starts again at 1 when the manager holds a single child.
    engine::Vector3 RequestNextPosition();
    int nextCount() const { return m_NextCount; }

  private:
    int m_NextCount = 0;
};

}  // namespace Velorn
