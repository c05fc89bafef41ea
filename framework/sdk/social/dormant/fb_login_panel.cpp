#include "framework/sdk/social/dormant/fb_login_panel.h"

#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/sdk/social/dormant/social_panel_nodes.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

using SocialPanelNodes::SetShown;

void FBLoginPanel::OnUIInit() {
    if (engine::Button* retry = m_RetryButton.get())
        retry->onClick += engine::Bind(this, &FBLoginPanel::Login2FB);
    if (engine::Button* close = m_CloseButton.get())
        close->onClick += engine::Bind(this, &FBLoginPanel::OnClickClose);
    if (engine::Button* ok = m_OKButton.get()) ok->onClick += engine::Bind(this, &FBLoginPanel::OnClickClose);
}

void FBLoginPanel::OnOpen() {
    OpenDependPanel(EngineUI::MaskPanel, -1);
    RegisterEvent(SDKEventID::OnFBLoginEvent, engine::Bind(this, &FBLoginPanel::OnFBLoginEvent));
    Login2FB();
}

void FBLoginPanel::Login2FB() {
    SetShown(m_RetryButton.get(), false);
    SetShown(m_CloseButton.get(), false);
    FacebookSocialAdapter* adapter = FacebookSocialAdapter::S();
    if (!adapter->isLoggedIn()) {
        adapter->PromptForLogin();
    } else {
        SetShown(m_OKButton.get(), true);
    }
}

void FBLoginPanel::OnFBLoginEvent(int key, const engine::ObjectArray& args) {
    if (engine::ArgOr(args, 0, false)) {
        SetShown(m_OKButton.get(), true);
    } else {
        SetShown(m_CloseButton.get(), true);
        SetShown(m_RetryButton.get(), true);
    }
}

BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Velorn
