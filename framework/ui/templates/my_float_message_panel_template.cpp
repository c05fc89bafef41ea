// The game's simple toast panel: one message (a dark strip with a white text under a group fader),
// hidden until the first message. Registered at the loose-file path of the game's registration
// "GamePanels/MyFloatMessagePanel/MyFloatMessagePanel".
#include "engine/assets/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/my_float_message_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kMyFloatMessagePanelPath =
    "UI/Panels/GamePanels/MyFloatMessagePanel/MyFloatMessagePanel";
constexpr engine::Vector2 kMessageSize{600, 90};
constexpr engine::Color kStripColor{0.22f, 0.23f, 0.27f, 0.9f};
constexpr engine::Vector2 kStartPos{0, -80};
constexpr engine::Vector3 kEndPos{0, 170, 0};

void BuildMyFloatMessagePanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* message =
        UITemplates::CenteredNode("Message", root, kMessageSize, kStartPos)->gameObject();
    message->AddComponent<engine::CanvasGroup>();
    engine::Image* strip = UITemplates::Plate(message, kStripColor);
    strip->raycastTarget = false;
    UITemplates::LabelText(message, "", 32, engine::Color::white());
    message->SetActive(false);
    auto* panel = root->AddComponent<::MyFloatMessagePanel>();
    panel->m_Prefab = message;
    panel->m_EndPos = kEndPos;
}
}  // namespace

void RegisterMyFloatMessagePanelTemplate() {
    engine::Resources::RegisterTemplate(kMyFloatMessagePanelPath, BuildMyFloatMessagePanel);
}

}  // namespace Velorn
