// The mask panel: a dark image over the whole screen that also takes the taps meant for what lies
// below it. Registered at the loose-file path of the game's registration "Common/MaskPanel".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/mask_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kMaskPanelPath = "UI/Panels/Common/MaskPanel";
constexpr engine::Color kMaskColor{0.0f, 0.0f, 0.0f, 0.7f};

void BuildMaskPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    auto* image = UITemplates::StretchedNode("Mask", root)->gameObject()->AddComponent<engine::Image>();
    image->color = kMaskColor;
    root->AddComponent<MaskPanel>();
}
}  // namespace

void RegisterMaskPanelTemplate() {
    engine::Resources::RegisterTemplate(kMaskPanelPath, BuildMaskPanel);
}

}  // namespace Velorn
