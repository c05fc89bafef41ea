// The list of the maker's other applications: a dialog with a title above a masked vertical list
// whose cells show an application's icon, name and description and a download button. The cell
// template is an inactive child of the list, built from its own builder so that the list view can
// make more of it. Registered at the loose-file path "Common/CrossExtensionPanel".
#include "engine/assets/resources.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/ui/list/i_u_list_item_view.h"
#include "framework/ui/list/u_simple_list_view.h"
#include "framework/ui/panels/cross_extension_panel.h"
#include "framework/ui/panels/cross_extension_view.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/template_controls.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn {

namespace {
constexpr const char* kCrossExtensionPanelPath = "UI/Panels/Common/CrossExtensionPanel";
constexpr engine::Vector2 kCellSize{600, 150};
constexpr engine::Color kDialogColor{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Color kCellColor{0.98f, 0.92f, 0.8f, 1.0f};

void BuildCell(engine::GameObject* cell) {
    UITemplates::ListCellRoot(cell, kCellSize);
    cell->AddComponent<engine::Image>()->color = kCellColor;
    cell->AddComponent<UListItemView>();
    auto* view = cell->AddComponent<CrossExtensionView>();

    engine::RectTransform* icon = UITemplates::PlacedNode("Icon", cell, {120, 120}, {-225, 0});
    auto* iconImage = icon->gameObject()->AddComponent<NetImageView>();
    iconImage->m_Image = icon->gameObject()->AddComponent<engine::RawImage>();
    view->m_IconImage = iconImage;
    view->m_NameLabel = UITemplates::PlacedLabel("Name", cell, {280, 50}, {-10, 35}, "", 30);
    view->m_DescLabel = UITemplates::PlacedLabel("Desc", cell, {280, 70}, {-10, -30}, "", 22);
    view->m_DownloadButton = UITemplates::LabelledButton("DownloadButton", cell, {120, 70}, {225, 0}, "Get");
}

void BuildCrossExtensionPanel(engine::GameObject* root) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* dialog =
        UITemplates::PlacedImage("Dialog", root, {680, 1000}, {}, kDialogColor)->gameObject();
    UITemplates::PlacedLabel("Title", dialog, {600, 80}, {0, 440}, "More Games", 40);

    auto* panel = root->AddComponent<CrossExtensionPanel>();
    panel->m_ListView =
        UITemplates::VerticalList(dialog, {640, 860}, {0, -50}, kDialogColor, Alignment::Mid, 16, BuildCell);
}
}  // namespace

void RegisterCrossExtensionPanelTemplate() {
    engine::Resources::RegisterTemplate(kCrossExtensionPanelPath, BuildCrossExtensionPanel);
}

}  // namespace Velorn
