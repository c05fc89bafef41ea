// FBPlayerInfoPanel: the player's profile card (photo, name, score, rank) over the mask panel.
// While the player's own record is missing it asks the network for the profile, again after each
// profile answer, but at most kMaxProfileRequests times per open, so that a failing network is
// not asked without end.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/sdk/social/dormant/fb_photo_view.h"
#include "framework/ui/abstract_panel.h"

namespace Velorn {

class FBPlayerInfoPanel : public AbstractPanel {
  public:
    static constexpr int kMaxProfileRequests = 3;

    engine::Ref<FBPhotoView> m_HighQualityIcon;
    engine::Ref<FBPhotoView> m_LowQualityIcon;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_NameLabel;
    engine::Ref<engine::Text> m_ScoreLabel;
    engine::Ref<engine::Text> m_RankLabel;

    void UpdateUI();
    void ShowLoadingUI() {}
    // The profile requests of this open.
    int profileRequests() const { return m_ProfileRequests; }

  protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnRefreshPlayerInfoEvent(int key, const engine::ObjectArray& args) { UpdateUI(); }
    void OnClickClose() { CloseSelfPanel(); }

    int m_ProfileRequests = 0;
};

}  // namespace Velorn
