// The particle panel's template: a panel that takes no taps, with a slow rise of sparkles drawn
// just above its canvas.
#include "game/shell/global/ui_partical_panel.h"

#include "engine/assets/resources.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/global/set_effect_order.h"

namespace {
constexpr const char* kUIParticalPanelPath = "UI/Panels/Common/UIParticalPanel";

void BuildUIParticalPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    root->AddComponent<UIParticalPanel>();
    engine::GameObject* sparkles = Velorn::UITemplates::StretchedNode("Sparkles", root)->gameObject();
    auto* particles = sparkles->AddComponent<engine::ParticleSystem>();
    particles->startLifetime = 2;
    particles->startSpeed = 120;
    particles->rateOverTime = 6;
    auto* order = sparkles->AddComponent<SetEffectOrder>();
    order->parentCanvas = root->GetComponent<engine::Canvas>();
    order->offset = 1;
}
}  // namespace

void RegisterUIParticalPanelTemplate() {
    engine::Resources::RegisterTemplate(kUIParticalPanelPath, BuildUIParticalPanel);
}
