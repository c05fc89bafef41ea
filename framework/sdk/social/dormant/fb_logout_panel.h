// FBLogoutPanel: asks before the player logs out of the social network, over the mask panel.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class FBLogoutPanel : public AbstractPanel {
  public:
    engine::Ref<engine::Button> m_OKButton;
    engine::Ref<engine::Button> m_CloseButton;

    // Logs out when publishing is allowed; closes the panel either way.
    void Logout2FB();

  protected:
    void OnUIInit() override;
    void OnOpen() override;

  private:
    void OnClickClose() { CloseSelfPanel(); }
};

}  // namespace Velorn
