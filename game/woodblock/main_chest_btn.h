// MainChestBtn: the chest button of the HUD, showing the chest's countdown as minutes and seconds.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class MainChestBtn : public engine::Component {
  public:
    // Scene-set: [0] minutes, [1] seconds.
    std::array<engine::Ref<engine::Text>, 2> m_TimeText;

    void Init();
    void SetLeftTime(int time);
};
