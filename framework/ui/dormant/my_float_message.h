// MyFloatMessage: the simpler toast front: one message object on the game's panel
// MyFloatMessagePanel, where a new message cuts the one on screen short. No state of its own; main
// thread only.
#pragma once
#include <optional>
#include <string>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class MyFloatMessage : public TSingleton<MyFloatMessage> {
  public:
    // The game's identifier of the panel (its UIID.MyFloatMessagePanel).
    static constexpr int MyFloatMessagePanelUIID = 14;

    // Opens the panel on the Top layer when it is not open; none (nullopt) shows nothing.
    void ShowMsg(const std::optional<std::string>& msg);
};

}  // namespace Velorn
