/*
 * Fills a list view from the configuration table: the renderer is bound once at initialisation,
 * and each open fetches the entries again and sets the count.
 */
#include "framework/ui/panels/cross_extension_panel.h"

#include "engine/ui/rect_transform.h"
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/panels/cross_extension_view.h"

namespace Velorn {

void CrossExtensionPanel::OnUIInit() {
    if (IUListView* list = m_ListView.get())
        list->SetCellRenderer(engine::Bind(this, &CrossExtensionPanel::OnCellRenderer));
}

void CrossExtensionPanel::OnPanelOpen(const engine::ObjectArray& args) {
    // Replaced before the count is set, because OnCellRenderer indexes this list.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    if (IUListView* list = m_ListView.get()) list->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(engine::RectTransform* root, int index) {
    auto* view = root ? root->GetComponent<CrossExtensionView>() : nullptr;
    // An index outside the current list leaves the cell unchanged.
    if (!view || index < 0 || static_cast<size_t>(index) >= m_HandlerList.size()) return;
    view->SetIdentifyer(m_HandlerList[static_cast<size_t>(index)]);
}

}  // namespace Velorn
