/*
 * Gathers the registrations in one call. Each hands a resource path and a builder function to the
 * registry, so a new template needs its own line here too.
 */
#include "framework/ui/templates/framework_ui_templates.h"

namespace Velorn {

void RegisterFrameworkUITemplates() {
    RegisterUIRootTemplate();
    RegisterMaskPanelTemplate();
    RegisterColorFadeTransitionTemplate();
    RegisterSwitchAnimShaderAnimTemplate();
    RegisterHighlightMaskPanelTemplate();
    RegisterGuideHandPanelTemplate();
    RegisterExitPanelTemplate();
    RegisterCrossExtensionPanelTemplate();
    RegisterFloatMessagePanelTemplate();
    RegisterMyFloatMessagePanelTemplate();
    RegisterMsgBoxPanelTemplate();
}

}  // namespace Velorn
