// Toggle: an on/off widget; a click flips it (within a group, only towards on unless the group
// allows all off). Its checkmark graphic is shown while it is on. ToggleGroup keeps at most one of
// its toggles on. Components of user-interface objects; a toggle holds its group weakly.
#pragma once
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    // Shown while the toggle is on.
    Ref<Graphic> graphic;
    Event<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off when `toggle` goes on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
