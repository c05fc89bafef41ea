#include "framework/sdk/social/dormant/fb_player_info_panel.h"

#include <string>

#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/sdk/social/dormant/social_panel_nodes.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

using SocialPanelNodes::SetText;

void FBPlayerInfoPanel::OnUIInit() {
    if (engine::Button* close = m_CloseButton.get())
        close->onClick += engine::Bind(this, &FBPlayerInfoPanel::OnClickClose);
}

void FBPlayerInfoPanel::OnOpen() {
    m_ProfileRequests = 0;
    OpenDependPanel(EngineUI::MaskPanel, -1);
    RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent,
                  engine::Bind(this, &FBPlayerInfoPanel::OnRefreshPlayerInfoEvent));
}

void FBPlayerInfoPanel::OnPanelOpen(const engine::ObjectArray& args) {
    UpdateUI();
}

void FBPlayerInfoPanel::UpdateUI() {
    FacebookSocialAdapter* adapter = FacebookSocialAdapter::S();
    FacebookUserInfoPtr self = adapter->selfUserInfo();
    if (!self) {
        if (m_ProfileRequests < kMaxProfileRequests) {
            ++m_ProfileRequests;
            adapter->RefreshSelfPlayerInfo();
        }
        return;
    }
    SetText(m_NameLabel.get(), self->userName);
    SetText(m_ScoreLabel.get(), std::to_string(self->gameSocre));
    SetText(m_RankLabel.get(), std::to_string(self->rank));
    if (FBPhotoView* icon = m_HighQualityIcon.get()) icon->userBase(self);
    if (FBPhotoView* icon = m_LowQualityIcon.get()) icon->userBase(self);
}

}  // namespace Velorn
