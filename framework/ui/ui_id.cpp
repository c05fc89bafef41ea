/*
 * Maps the framework's panel identifiers to their spelling in the enumerations, one overload per
 * enumeration. The returned views point at string literals, so they stay valid for the whole run
 * and need no copy. The switches have no default label, which lets a compiler warn when an
 * enumerator is added without a case here. A number outside the enumeration can still arrive
 * through a cast and yields an empty view.
 */
#include "framework/ui/ui_id.h"

namespace Velorn {

std::string_view EnumName(EngineUI id) {
    switch (id) {
        case EngineUI::Engine:
            return "Engine";
        case EngineUI::FloatMessagePanel:
            return "FloatMessagePanel";
        case EngineUI::LightMessagePanel:
            return "LightMessagePanel";
        case EngineUI::MsgBoxPanel:
            return "MsgBoxPanel";
        case EngineUI::TransitionPanel:
            return "TransitionPanel";
        case EngineUI::HighlightMaskPanel:
            return "HighlightMaskPanel";
        case EngineUI::GuideHandPanel:
            return "GuideHandPanel";
        case EngineUI::GuidePanel:
            return "GuidePanel";
        case EngineUI::MaskPanel:
            return "MaskPanel";
        case EngineUI::ColorFadeTransition:
            return "ColorFadeTransition";
        case EngineUI::ExitPanel:
            return "ExitPanel";
        case EngineUI::RatePanel:
            return "RatePanel";
    }
    // Reached by a cast value such as 100012, one past RatePanel. The view's data() is null here,
    // so test empty() before handing it to code that expects a C string.
    return {};
}

std::string_view EnumName(SDKUI id) {
    switch (id) {
        case SDKUI::MIN:
            return "MIN";
        case SDKUI::AdTestPanel:
            return "AdTestPanel";
        case SDKUI::FBTestPanel:
            return "FBTestPanel";
        case SDKUI::NativeBannerTestPanel:
            return "NativeBannerTestPanel";
        case SDKUI::AdDisplayer:
            return "AdDisplayer";
        case SDKUI::NativeAdPanel:
            return "NativeAdPanel";
        case SDKUI::FBLoginPanel:
            return "FBLoginPanel";
        case SDKUI::FBLogoutPanel:
            return "FBLogoutPanel";
        case SDKUI::FBPlayerInfoPanel:
            return "FBPlayerInfoPanel";
        case SDKUI::FBRankPanel:
            return "FBRankPanel";
        case SDKUI::CrossExtensionPanel:
            return "CrossExtensionPanel";
        case SDKUI::NativeAdHandlerPanel:
            return "NativeAdHandlerPanel";
        case SDKUI::OfficialVersionAdPanel:
            return "OfficialVersionAdPanel";
        case SDKUI::PromotePanel:
            return "PromotePanel";
        case SDKUI::VideoADPanel:
            return "VideoADPanel";
    }
    // 200015, one past VideoADPanel, ends here in the same way.
    return {};
}

}  // namespace Velorn
