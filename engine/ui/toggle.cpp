/*
 * Keeps a toggle's state, its checkmark and its group in step. Clicks and both public setters go
 * through Toggle::Set, which asks the group to switch the others off before reporting its own
 * change. The group writes its members' isOn_ directly, bypassing Set and its refusal to turn the
 * last one off.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

void Toggle::group(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    // Setting the present value again does nothing, so no callback fires without a change.
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that forbids all off stays on.
    if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff && g->AnyTogglesOn() &&
        g->ActiveToggles().size() == 1 && g->ActiveToggles().front() == this)
        return;
    // The state changes before any callback runs, so listeners of the toggles being switched off
    // already see this one on. Their false events come before its own true.
    isOn_ = value;
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.get()) check->enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    isOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    Ref<Toggle> r(toggle);
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t == r || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy because a callback may register or unregister toggles, which would
    // invalidate iterators into toggles_.
    std::vector<Ref<Toggle>> others = toggles_;
    for (const Ref<Toggle>& t : others) {
        Toggle* other = t.get();
        if (!other || other == toggle || !other->isOn_) continue;
        other->isOn_ = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (Toggle* x = t.get(); x && x->isOn()) out.push_back(x);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& t : all) {
        Toggle* x = t.get();
        if (!x || !x->isOn_) continue;
        x->isOn_ = false;
        x->ShowGraphic();
        if (sendCallback) x->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
