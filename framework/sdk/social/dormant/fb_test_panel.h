// FBTestPanel: the developers' panel of the social login's buttons; only the share button says
// anything (a log line).
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class FBTestPanel : public AbstractPanel {
  public:
    engine::Ref<engine::Button> m_LoginButton;
    engine::Ref<engine::Button> m_OpenInvitePanelButton;
    engine::Ref<engine::Button> m_OpenSharePanelButton;
    engine::Ref<engine::Button> m_OpenRankPanelButton;
    engine::Ref<engine::Button> m_OpenScoreTestButton;
    engine::Ref<engine::Button> m_LikeButton;

    // Logged in: the image view of the child "UserIcon" shows the player's photo.
    void OnLogin(bool isLogin);

  protected:
    void OnUIInit() override;

  private:
    void OnClickShare();
    void OnClickWithoutAction() {}
};

}  // namespace Velorn
