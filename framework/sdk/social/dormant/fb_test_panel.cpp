/*
 * Wires the buttons of the developers' panel and puts the player's photo into its icon. Clicks on
 * four of the buttons go to an empty handler, while the share button writes a log line. OnLogin
 * looks the icon up by its node name.
 */
#include "framework/sdk/social/dormant/fb_test_panel.h"

#include "engine/core/game_object.h"
#include "framework/core/log/log.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/sdk/social/dormant/facebook_social_adapter.h"
#include "framework/sdk/social/dormant/fb_photo_res.h"

namespace Velorn {

void FBTestPanel::OnUIInit() {
    for (engine::Button* button : {m_LoginButton.get(), m_OpenRankPanelButton.get(),
                                   m_OpenScoreTestButton.get(), m_LikeButton.get()}) {
        if (button) button->onClick += engine::Bind(this, &FBTestPanel::OnClickWithoutAction);
    }
    if (engine::Button* share = m_OpenSharePanelButton.get())
        share->onClick += engine::Bind(this, &FBTestPanel::OnClickShare);
}

void FBTestPanel::OnClickShare() {
    Log::i("This is the share Button Click");
}

void FBTestPanel::OnLogin(bool isLogin) {
    if (!isLogin) return;
    Log::i("init Icon");
    // A layout without the node, or a node without the image view, ends the method quietly.
    engine::GameObject* icon = gameObject()->FindChild("UserIcon");
    NetImageView* view = icon ? icon->GetComponent<NetImageView>() : nullptr;
    if (!view) return;
    view->prefixKey(FBPhotoRes::PREFIX_KEY);
    // The view is given the user id as its image url, after the prefix key.
    view->imageUrl(FacebookSocialAdapter::S()->selfUserID());
}

}  // namespace Velorn
