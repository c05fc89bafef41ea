/*
 * Shows the ranking held by the social adapter and asks for a newer one when the adapter says it
 * is due. UpdateUI draws what is in memory without waiting; the refresh event later runs
 * UpdateRankListview again with the new data. The list view is only given a count and calls
 * OnCellRenderer for the rows, which read from m_DataArray.
 */
#include "framework/sdk/social/dormant/fb_rank_panel.h"

#include "engine/ui/rect_transform.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/sdk/social/dormant/fb_helper.h"
#include "framework/sdk/social/dormant/fb_rank_cell.h"
#include "framework/sdk/social/dormant/social_panel_nodes.h"
#include "framework/ui/list/i_u_list_view.h"

namespace Velorn {

using SocialPanelNodes::SetShown;

// Setting the value it already has returns early, so the listener hears changes only, not each
// redraw.
void FBRankPanel::isReady2Show(bool value) {
    if (value == m_IsReadyShow) return;
    m_IsReadyShow = value;
    if (m_ReadyShowCallback) m_ReadyShowCallback();
}

void FBRankPanel::OnUIInit() {
    if (engine::Button* login = m_LoginButton.get())
        login->onClick += engine::Bind(this, &FBRankPanel::OnClickLoginButton);
    if (engine::Button* close = m_CloseButton.get())
        close->onClick += engine::Bind(this, &FBRankPanel::OnClickClose);
}

void FBRankPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBLoginEvent, engine::Bind(this, &FBRankPanel::OnFBLoginEvent));
    RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent,
                  engine::Bind(this, &FBRankPanel::OnFBRefreshRankScoreEvent));
    // The renderer goes in before UpdateUI hands over a count, so that the list can fill rows from
    // the start.
    if (IUListView* list = m_ListView.get())
        list->SetCellRenderer(engine::Bind(this, &FBRankPanel::OnCellRenderer));
    UpdateUI();
}

void FBRankPanel::UpdateUI() {
    FacebookSocialAdapter* adapter = FacebookSocialAdapter::S();
    // Being logged in is not enough to hide the button: it stays for Logined and goes at
    // PublishPermission.
    SetShown(m_LoginButton.get(), adapter->socialState() != SocialState::PublishPermission);
    if (adapter->isRankDataNeedRefresh()) adapter->RefreshRankScore(kRankLimit);
    UpdateRankListview();
}

void FBRankPanel::UpdateRankListview() {
    const FacebookUserInfoMgr::UserList& ranked = FacebookSocialAdapter::S()->allGamerUserInfoList();
    IUListView* list = m_ListView.get();
    if (ranked.empty()) {
        SetShown(list, false);
        isReady2Show(false);
        return;
    }
    isReady2Show(true);
    // A copy: the count the list view is given stays true to it when the ranking is rebuilt.
    m_DataArray = ranked;
    SetShown(list, true);
    if (list) list->SetDataCount(static_cast<int>(m_DataArray.size()));
}

void FBRankPanel::OnCellRenderer(engine::RectTransform* root, int index) {
    // An index outside the copied ranking leaves the row as it is.
    if (!root || index < 0 || static_cast<size_t>(index) >= m_DataArray.size()) return;
    if (auto* cell = root->GetComponent<FBRankCell>())
        cell->SetData(m_DataArray[static_cast<size_t>(index)], index);
}

void FBRankPanel::OnClickLoginButton() {
    FBHelper::S()->Login();
}

}  // namespace Velorn
