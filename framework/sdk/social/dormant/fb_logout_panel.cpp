#include "framework/sdk/social/dormant/fb_logout_panel.h"

#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

void FBLogoutPanel::OnUIInit() {
    if (engine::Button* close = m_CloseButton.get())
        close->onClick += engine::Bind(this, &FBLogoutPanel::OnClickClose);
    if (engine::Button* ok = m_OKButton.get()) ok->onClick += engine::Bind(this, &FBLogoutPanel::Logout2FB);
}

void FBLogoutPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1);
}

void FBLogoutPanel::Logout2FB() {
    FacebookSocialAdapter* adapter = FacebookSocialAdapter::S();
    if (adapter->socialState() == SocialState::PublishPermission) adapter->LogOutSocialPlatform();
    CloseSelfPanel();
}

}  // namespace Velorn
