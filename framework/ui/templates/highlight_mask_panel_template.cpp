// The guide's highlight mask: a dark image over the whole screen, on the Top layer above the
// panel being explained. Registered at the loose-file path of the game's registration
// "Guide/HighlightMaskPanel".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/panels/highlight_mask_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kHighlightMaskPanelPath = "UI/Panels/Guide/HighlightMaskPanel";
constexpr engine::Color kMaskColor{0.0f, 0.0f, 0.0f, 0.6f};

void BuildHighlightMaskPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    auto* mask = UITemplates::StretchedNode("Mask", root)->gameObject()->AddComponent<engine::RawImage>();
    mask->color = kMaskColor;
    root->AddComponent<HighlightMaskPanel>();
}
}  // namespace

void RegisterHighlightMaskPanelTemplate() {
    engine::Resources::RegisterTemplate(kHighlightMaskPanelPath, BuildHighlightMaskPanel);
}

}  // namespace Velorn
