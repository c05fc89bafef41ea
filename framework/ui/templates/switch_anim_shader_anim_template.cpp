// The closing-circle effect of the fade-in-out transition action: a full-screen raw image drawn
// with a material whose "_Radium" the effect drives.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/fade_in_out_action.h"
#include "framework/ui/switch_anim_shader_effect.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
void BuildSwitchAnimShaderAnim(engine::GameObject* root) {
    UITemplates::StretchRoot(root);
    auto* image = root->AddComponent<engine::RawImage>();
    image->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto* effect = root->AddComponent<SwitchAnimShaderEffect>();
    effect->m_Material = std::make_shared<engine::Material>("SwitchAnimShader");
    effect->m_Image = image;
}
}  // namespace

void RegisterSwitchAnimShaderAnimTemplate() {
    engine::Resources::RegisterTemplate(FadeInOutAction::TEMPLATE_NAME, BuildSwitchAnimShaderAnim);
}

}  // namespace Velorn
