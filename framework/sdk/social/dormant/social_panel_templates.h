// The layouts of the social login's panels, registered with the engine's template registry under
// the loose-file paths below. Nothing registers the panels themselves: whoever wants the feature
// calls RegisterSocialPanelTemplates and adds the SDKUI ids with these short names to the panel
// registry.
#pragma once
#include <string>

namespace Velorn::SocialPanelTemplates {

inline constexpr const char* kFBLoginPanel = "Social/FBLoginPanel";
inline constexpr const char* kFBLogoutPanel = "Social/FBLogoutPanel";
inline constexpr const char* kFBPlayerInfoPanel = "Social/FBPlayerInfoPanel";
inline constexpr const char* kFBRankPanel = "Social/FBRankPanel";
inline constexpr const char* kFBTestPanel = "Social/FBTestPanel";

void RegisterSocialPanelTemplates();

// The engine template path of a short name.
inline std::string TemplatePath(const char* shortName) {
    return std::string("UI/Panels/") + shortName;
}

// Each file's own registrations.
void RegisterSocialDialogTemplates();
void RegisterSocialRankTemplate();

}  // namespace Velorn::SocialPanelTemplates
