#include "framework/sdk/social/dormant/fb_helper.h"

#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/ui/ui_id.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void FBHelper::Login() {
    if (FacebookSocialAdapter::S()->socialState() == SocialState::PublishPermission) return;
    UIMgr::S()->OpenTopPanel(SDKUI::FBLoginPanel);
}

void FBHelper::Logout() {
    if (FacebookSocialAdapter::S()->socialState() != SocialState::PublishPermission) return;
    UIMgr::S()->OpenTopPanel(SDKUI::FBLogoutPanel);
}

}  // namespace Velorn
