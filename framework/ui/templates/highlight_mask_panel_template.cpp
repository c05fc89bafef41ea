// The guide's highlight mask: a dark image over the whole screen, on the Top layer above the
// panel being explained, drawn by the mask shader (which leaves a hole where a target is given).
// Registered at the loose-file path of the game's registration "Guide/HighlightMaskPanel".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/guide/guide_highlight_mask.h"
#include "framework/guide/guide_highlight_mask_shader.h"
#include "framework/ui/panels/highlight_mask_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kHighlightMaskPanelPath = "UI/Panels/Guide/HighlightMaskPanel";
constexpr engine::Color kMaskColor{0.0f, 0.0f, 0.0f, 0.6f};

void BuildHighlightMaskPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* node = UITemplates::StretchedNode("Mask", root)->gameObject();
    node->AddComponent<engine::RawImage>();
    // Switched off while it is set up, so that the mask wakes with its material in place.
    node->SetActive(false);
    auto* mask = node->AddComponent<GuideHighlightMask>();
    mask->m_Material = std::make_shared<engine::Material>(GuideHighlightMaskShader::Get());
    // The image itself is drawn black; the material gives the darkness.
    mask->m_Material->color(kMaskColor);
    node->SetActive(true);
    root->AddComponent<HighlightMaskPanel>();
}
}  // namespace

void RegisterHighlightMaskPanelTemplate() {
    engine::Resources::RegisterTemplate(kHighlightMaskPanelPath, BuildHighlightMaskPanel);
}

}  // namespace Velorn
