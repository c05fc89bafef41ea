// RotateForever: spins a node about Z, a turn every m_Duration seconds, while the component is
// enabled; disabling it stops the node at its current angle.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Velorn {

class RotateForever : public engine::Component {
  public:
    // The node to spin; when empty, the component's own.
    engine::Ref<engine::Transform> m_object;
    float m_Duration = 5;
    bool clockwise = true;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Transform* Target() const;
};

}  // namespace Velorn
