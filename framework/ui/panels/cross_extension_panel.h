// CrossExtensionPanel: lists the maker's applications of the application configuration table in
// a list view whose cells carry a CrossExtensionView.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/ui/abstract_panel.h"

namespace engine {
class RectTransform;
}

namespace Velorn {

class IUListView;

class CrossExtensionPanel : public AbstractPanel {
  public:
    engine::Ref<IUListView> m_ListView;

    const TDAppConfigTable::HandlerList& handlerList() const { return m_HandlerList; }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnCellRenderer(engine::RectTransform* root, int index);

    TDAppConfigTable::HandlerList m_HandlerList;
};

}  // namespace Velorn
