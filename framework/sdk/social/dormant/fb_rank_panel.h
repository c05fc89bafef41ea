// FBRankPanel: the score ranking of the app's players in a list view, refreshed from the network
// at most as often as the adapter's ranking throttle allows; in between it shows the ranking held
// in memory. The login button (when the layout has one) is there until publishing is allowed.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/run.h"
#include "framework/sdk/social/dormant/user_info_base.h"
#include "framework/ui/abstract_panel.h"

namespace engine {
class RectTransform;
}

namespace Velorn {

class IUListView;

class FBRankPanel : public AbstractPanel {
  public:
    static constexpr int kRankLimit = 30;

    engine::Ref<engine::Button> m_LoginButton;
    engine::Ref<IUListView> m_ListView;
    engine::Ref<engine::Button> m_CloseButton;

    bool isReady2Show() const { return m_IsReadyShow; }
    // A change calls the ready-show listener.
    void isReady2Show(bool value);
    // Replaces the listener.
    void RegisterReadyShowListener(const Run<>& callback) { m_ReadyShowCallback = callback; }
    void UpdateUI();
    void UpdateRankListview();
    const std::vector<FacebookUserInfoPtr>& dataArray() const { return m_DataArray; }

  protected:
    void OnUIInit() override;
    void OnOpen() override;

  private:
    void OnFBLoginEvent(int key, const engine::ObjectArray& args) { UpdateUI(); }
    void OnFBRefreshRankScoreEvent(int key, const engine::ObjectArray& args) { UpdateRankListview(); }
    void OnCellRenderer(engine::RectTransform* root, int index);
    void OnClickLoginButton();
    void OnClickClose() { CloseSelfPanel(); }

    std::vector<FacebookUserInfoPtr> m_DataArray;
    bool m_IsReadyShow = false;
    Run<> m_ReadyShowCallback;
};

}  // namespace Velorn
