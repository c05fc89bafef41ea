// The message box: a light card in the middle of the screen with a title, a text and the OK,
// Cancel and centre buttons; the card takes the taps that miss its buttons. As built, the title,
// the text and the centre button show. Registered at the loose-file path of the game's registration
// "Common/MsgBoxPanel".
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/ui/msg_box_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kMsgBoxPanelPath = "UI/Panels/Common/MsgBoxPanel";
constexpr engine::Color kCardColor{0.96f, 0.95f, 0.91f, 1.0f};
constexpr engine::Color kInkColor{0.15f, 0.15f, 0.18f, 1.0f};
constexpr engine::Color kOkColor{0.22f, 0.55f, 0.33f, 1.0f};
constexpr engine::Color kCancelColor{0.62f, 0.3f, 0.28f, 1.0f};
constexpr engine::Vector2 kButtonSize{240, 80};

engine::Text* Label(engine::Button* button) {
    return button->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}

void BuildMsgBoxPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* card = UITemplates::CenteredNode("Box", root, {620, 440})->gameObject();
    UITemplates::Plate(card, kCardColor);
    auto* panel = root->AddComponent<MsgBoxPanel>();
    engine::GameObject* title = UITemplates::CenteredNode("Title", card, {560, 70}, {0, 150})->gameObject();
    panel->m_Title = UITemplates::LabelText(title, "", 36, kInkColor);
    engine::GameObject* context =
        UITemplates::CenteredNode("Context", card, {560, 170}, {0, 25})->gameObject();
    panel->m_Context = UITemplates::LabelText(context, "", 28, kInkColor);
    engine::Button* ok =
        UITemplates::LabelledButton("OkButton", card, "OK", kButtonSize, {-150, -150}, kOkColor);
    engine::Button* cancel =
        UITemplates::LabelledButton("CancelButton", card, "Cancel", kButtonSize, {150, -150}, kCancelColor);
    engine::Button* center =
        UITemplates::LabelledButton("CenterButton", card, "OK", kButtonSize, {0, -150}, kOkColor);
    ok->gameObject()->SetActive(false);
    cancel->gameObject()->SetActive(false);
    panel->m_OkButton = ok;
    panel->m_CancelButton = cancel;
    panel->m_CenterButton = center;
    panel->m_OkButtonText = Label(ok);
    panel->m_CancelButtonText = Label(cancel);
    panel->m_CenterButtonText = Label(center);
}
}  // namespace

void RegisterMsgBoxPanelTemplate() {
    engine::Resources::RegisterTemplate(kMsgBoxPanelPath, BuildMsgBoxPanel);
}

}  // namespace Velorn
