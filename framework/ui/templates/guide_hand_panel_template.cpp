// The guide's pointing hand: a small plate whose top middle (the fingertip) rests on the target,
// and which is itself the panel's button. Registered at the loose-file path of the game's
// registration "Guide/GuideHandPanel".
#include "engine/assets/resources.h"
#include "framework/guide/guide_hand_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kGuideHandPanelPath = "UI/Panels/Guide/GuideHandPanel";
constexpr engine::Color kHandColor{1.0f, 0.84f, 0.62f, 1.0f};
constexpr engine::Vector2 kHandSize{70, 90};

void BuildGuideHandPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::RectTransform* hand = UITemplates::CenteredNode("Hand", root, kHandSize);
    hand->pivot({0.5f, 1.0f});
    UITemplates::Plate(hand->gameObject(), kHandColor);
    auto* button = hand->gameObject()->AddComponent<engine::Button>();
    auto* panel = root->AddComponent<GuideHandPanel>();
    panel->m_HandImage = hand;
    panel->m_Button = button;
}
}  // namespace

void RegisterGuideHandPanelTemplate() {
    engine::Resources::RegisterTemplate(kGuideHandPanelPath, BuildGuideHandPanel);
}

}  // namespace Velorn
