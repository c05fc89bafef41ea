// The framework's user-interface templates, registered with the engine's template registry under
// the resource paths they are loaded from. The start-up registers them before the first frame.
#pragma once

namespace Velorn {

void RegisterFrameworkUITemplates();

// Each template's registration, in the file of that template.
void RegisterUIRootTemplate();
void RegisterMaskPanelTemplate();
void RegisterColorFadeTransitionTemplate();
void RegisterSwitchAnimShaderAnimTemplate();
void RegisterHighlightMaskPanelTemplate();
void RegisterGuideHandPanelTemplate();
void RegisterExitPanelTemplate();
void RegisterCrossExtensionPanelTemplate();
void RegisterFloatMessagePanelTemplate();
void RegisterMyFloatMessagePanelTemplate();
void RegisterMsgBoxPanelTemplate();

}  // namespace Velorn
