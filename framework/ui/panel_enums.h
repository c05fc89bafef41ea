// The panel manager's enumerations and its logging hook.
#pragma once
#include <cstdint>
#include <string>

namespace Velorn {

// The layer from which an open draws its sort index.
enum class PanelType : uint8_t { Bottom = 0, Auto = 1, Top = 2 };

// What a panel imposes on the panels below it (flags).
enum class PanelHideMask : uint8_t { None = 0, UnInteractive = 1, Hide = 2 };

constexpr PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
    return static_cast<PanelHideMask>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(PanelHideMask mask, PanelHideMask flag) {
    return (static_cast<uint8_t>(mask) & static_cast<uint8_t>(flag)) != 0;
}

// A panel's answer to the back key (flags): PROCESS marks the key taken, BLOCK stops the walk.
enum class BackKeyCodeResult : int { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

constexpr bool HasFlag(BackKeyCodeResult result, BackKeyCodeResult flag) {
    return (static_cast<int>(result) & static_cast<int>(flag)) != 0;
}

// The events of a panel's own view bus.
enum class ViewEvent : int {
    MIN = 0,
    Action_ClosePanel = 1,
    Action_HidePanel = 2,
    Action_ShowPanel = 3,
    OnPanelOpen = 4,
    OnPanelClose = 5,
    OnParamUpdate = 6,
    OnSortingLayerUpdate = 7,
    DumpTest = 8,
};

// A page's setting handed to the logging hooks.
enum class PanelEventLogType : int { None = 0, Single = 1, LifeCircleSingle = 2, Repeat = 3, Mix = 4 };

class IPanelEventLogger {
  public:
    virtual ~IPanelEventLogger() = default;
    virtual void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) = 0;
    virtual void LogPanelClose(const std::string& panelName, PanelEventLogType eventType) = 0;
};

}  // namespace Velorn
