// FloatMessage: the one call that shows a toast from anywhere, without holding a panel: it hands
// the text to the open toast panel, or opens the panel and hands it over once it is there. No
// state of its own; main thread only.
#pragma once
#include <optional>
#include <string>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class FloatMessage : public TSingleton<FloatMessage> {
  public:
    // On EngineUI::FloatMessagePanel; none (nullopt) shows nothing but still opens the panel.
    void ShowMsg(const std::optional<std::string>& msg);
    // The same on EngineUI::LightMessagePanel, whose registration must name a FloatMessagePanel.
    void ShowLightMsg(const std::optional<std::string>& msg);

  private:
    static void ShowOn(int uiID, const std::optional<std::string>& msg);
};

}  // namespace Velorn
