// Panel identifiers: the framework's own (EngineUI from 100000, SDKUI from 200000) share one
// integer space with the game's enumeration. Every operation that takes an identifier accepts an
// integer or any enumeration (UIIdentifier) and works on its int value.
#pragma once
#include <string_view>
#include <type_traits>

namespace Velorn {

template <class T>
concept UIIdentifier = std::is_integral_v<T> || std::is_enum_v<T>;

template <UIIdentifier T>
constexpr int UIIDOf(T id) {
    return static_cast<int>(id);
}

enum class EngineUI : int {
    Engine = 100000,
    FloatMessagePanel = 100001,
    LightMessagePanel = 100002,
    MsgBoxPanel = 100003,
    TransitionPanel = 100004,
    HighlightMaskPanel = 100005,
    GuideHandPanel = 100006,
    GuidePanel = 100007,
    MaskPanel = 100008,
    ColorFadeTransition = 100009,
    ExitPanel = 100010,
    RatePanel = 100011,
};

enum class SDKUI : int {
    MIN = 200000,
    AdTestPanel = 200001,
    FBTestPanel = 200002,
    NativeBannerTestPanel = 200003,
    AdDisplayer = 200004,
    NativeAdPanel = 200005,
    FBLoginPanel = 200006,
    FBLogoutPanel = 200007,
    FBPlayerInfoPanel = 200008,
    FBRankPanel = 200009,
    CrossExtensionPanel = 200010,
    NativeAdHandlerPanel = 200011,
    OfficialVersionAdPanel = 200012,
    PromotePanel = 200013,
    VideoADPanel = 200014,
};

// The member's name; empty for a value that names none.
std::string_view EnumName(EngineUI id);
std::string_view EnumName(SDKUI id);

}  // namespace Velorn
