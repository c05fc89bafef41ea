// CrossExtensionView: one of the maker's other applications from the application configuration
// table, with its icon, preview, name and description; its download button opens the
// application's download page in the browser. A component of a list cell or of a panel's template.
#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/tables/td_app_config_table.h"

namespace Velorn {

class NetImageView;

class CrossExtensionView : public engine::Component {
  public:
    engine::Ref<NetImageView> m_IconImage;
    engine::Ref<NetImageView> m_PreviewImage;
    engine::Ref<engine::Text> m_DescLabel;
    engine::Ref<engine::Text> m_NameLabel;
    engine::Ref<engine::Button> m_DownloadButton;
    // Shows a random other application when created.
    bool m_AutoShow = false;

    // Shows `data` when it is set and not the entry shown already.
    void SetIdentifyer(const std::shared_ptr<TDAppConfigTable::ConfigHandler>& data);
    // The entry of that application identifier.
    void SetIdentifyer(const std::string& identifyer);
    const std::shared_ptr<TDAppConfigTable::ConfigHandler>& configHandler() const { return m_ConfigHandler; }

    // Opens the entry's download page; an address that is not https is refused with an error line.
    void OnClickDownloadButton();

  protected:
    void Awake() override;

  private:
    void UpdateUI();

    std::shared_ptr<TDAppConfigTable::ConfigHandler> m_ConfigHandler;
};

}  // namespace Velorn
