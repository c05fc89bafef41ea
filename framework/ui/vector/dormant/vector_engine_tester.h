// VectorEngineTester: a scene component that tries the vector engine on a grid of named points
// along X, along Y and on the diagonal; an editor change with m_Debug ticked logs the three
// points nearest to m_TargetValue.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/ui/vector/dormant/vector_engine.h"

namespace Velorn {

class VectorEngineTester : public engine::Component {
  public:
    bool m_Debug = false;
    engine::Vector3 m_TargetValue;

    // The editor's change of values: with m_Debug set, clears it and logs the nearest points.
    void OnValidate();
    VectorEngine* engine() const { return m_Engine.get(); }

  protected:
    void Awake() override;

  private:
    std::unique_ptr<VectorEngine> m_Engine;
};

}  // namespace Velorn
