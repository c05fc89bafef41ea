// The colour-fade transition: a full-screen black image, transparent until the transition fades
// it in. Registered at the loose-file path of the game's registration "Common/ColorFadeTransition".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/color_fade_transition.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kColorFadeTransitionPath = "UI/Panels/Common/ColorFadeTransition";

void BuildColorFadeTransition(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    auto* image =
        UITemplates::StretchedNode("FadeImage", root)->gameObject()->AddComponent<engine::RawImage>();
    image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* panel = root->AddComponent<ColorFadeTransition>();
    panel->m_FadeImage = image;
}
}  // namespace

void RegisterColorFadeTransitionTemplate() {
    engine::Resources::RegisterTemplate(kColorFadeTransitionPath, BuildColorFadeTransition);
}

}  // namespace Velorn
