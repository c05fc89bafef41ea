// ToggleExtend: shows one of two state objects by a toggle: the enable-state object exactly while
// the toggle is on, the disable-state object exactly while it is off (either may be missing). A
// component; without a toggle it does nothing.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace Velorn {

class ToggleExtend : public engine::Component {
  public:
    // When empty, the toggle on the same object.
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::GameObject> m_EnableStateRoot;
    engine::Ref<engine::GameObject> m_DisableStateRoot;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnValueChanged(bool isOn);
};

}  // namespace Velorn
