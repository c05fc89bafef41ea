// The toast panel: an empty holder for the rising messages and, inside it, the message template (a
// dark strip with a white text) that the panel's pool copies. Nothing in it takes taps, so the
// panels below stay usable while a toast floats over them. Registered at the loose-file path of
// the game's registration "Common/FloatMessagePanel1".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/float_message_item.h"
#include "framework/ui/float_message_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kFloatMessagePanelPath = "UI/Panels/Common/FloatMessagePanel1";
constexpr engine::Vector2 kMessageSize{600, 90};
// Transparent: each message fades its strip in.
constexpr engine::Color kStripColor{0.22f, 0.23f, 0.27f, 0.0f};
constexpr int kFontSize = 32;
constexpr engine::Vector3 kStartPos{0, -80, 0};
constexpr engine::Vector3 kEndPos{0, 170, 0};

void BuildFloatMessageItem(engine::GameObject* root) {
    engine::RectTransform* rect = UITemplates::StretchRoot(root);
    rect->anchorMin({0.5f, 0.5f});
    rect->anchorMax({0.5f, 0.5f});
    rect->sizeDelta(kMessageSize);
    engine::Image* strip = UITemplates::Plate(root, kStripColor);
    strip->raycastTarget = false;
    root->AddComponent<FloatMessageItem>()->m_Text =
        UITemplates::LabelText(root, "", kFontSize, engine::Color::white());
}

void BuildFloatMessagePanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* holder = UITemplates::StretchedNode("Root", root)->gameObject();
    // Made from a template of its own, so that the pool can copy it.
    engine::GameObject* item =
        engine::GameObject::Instantiate("FloatMessageItem", BuildFloatMessageItem, root, false);
    auto* panel = root->AddComponent<FloatMessagePanel>();
    panel->m_Prefab = item;
    panel->m_Root = holder->transform();
    panel->m_StartPos = kStartPos;
    panel->m_EndPos = kEndPos;
}
}  // namespace

void RegisterFloatMessagePanelTemplate() {
    engine::Resources::RegisterTemplate(kFloatMessagePanelPath, BuildFloatMessagePanel);
}

}  // namespace Velorn
