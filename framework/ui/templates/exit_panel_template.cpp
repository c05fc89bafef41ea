// The quit confirmation: a dialog with a question and the OK and Cancel buttons; the framework's
// mask darkens what lies below it. Registered at the loose-file path "Common/ExitPanel".
#include "engine/assets/resources.h"
#include "framework/ui/panels/exit_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/template_controls.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kExitPanelPath = "UI/Panels/Common/ExitPanel";
constexpr engine::Color kDialogColor{1.0f, 0.97f, 0.9f, 1.0f};

void BuildExitPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* dialog =
        UITemplates::PlacedImage("Dialog", root, {560, 360}, {}, kDialogColor)->gameObject();
    UITemplates::PlacedLabel("Question", dialog, {480, 120}, {0, 70}, "Leave the game?", 36);
    auto* panel = root->AddComponent<ExitPanel>();
    panel->m_OkButton = UITemplates::LabelledButton("OkButton", dialog, {200, 90}, {-120, -90}, "OK");
    panel->m_CancelButton =
        UITemplates::LabelledButton("CancelButton", dialog, {200, 90}, {120, -90}, "Cancel");
}
}  // namespace

void RegisterExitPanelTemplate() {
    engine::Resources::RegisterTemplate(kExitPanelPath, BuildExitPanel);
}

}  // namespace Velorn
