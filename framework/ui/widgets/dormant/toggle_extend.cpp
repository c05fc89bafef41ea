/*
 * Keeps two objects in opposite active states from a toggle's value, listening to it from Awake
 * until OnDestroy.
 */
#include "framework/ui/widgets/dormant/toggle_extend.h"

#include "engine/core/delegate.h"

namespace Velorn {

void ToggleExtend::Awake() {
    if (!m_Toggle.get()) m_Toggle = GetComponent<engine::Toggle>();
    engine::Toggle* toggle = m_Toggle.get();
    if (!toggle) return;
    toggle->onValueChanged += engine::Bind(this, &ToggleExtend::OnValueChanged);
    // The handler otherwise runs only when the toggle changes, so its starting value is applied
    // here by hand.
    OnValueChanged(toggle->isOn());
}

void ToggleExtend::OnDestroy() {
    if (engine::Toggle* toggle = m_Toggle.get())
        toggle->onValueChanged -= engine::Bind(this, &ToggleExtend::OnValueChanged);
}

void ToggleExtend::OnValueChanged(bool isOn) {
    if (engine::GameObject* on = m_EnableStateRoot.get()) on->SetActive(isOn);
    if (engine::GameObject* off = m_DisableStateRoot.get()) off->SetActive(!isOn);
}

}  // namespace Velorn
