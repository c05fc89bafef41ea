// The social login's dialogs: the login with its state line and OK (shown once logged in), Retry
// and Close; the logout question; the player's profile card with a large and a small photo; the
// developers' button panel with the player's icon.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/sdk/social/dormant/fb_login_panel.h"
#include "framework/sdk/social/dormant/fb_logout_panel.h"
#include "framework/sdk/social/dormant/fb_photo_view.h"
#include "framework/sdk/social/dormant/fb_player_info_panel.h"
#include "framework/sdk/social/dormant/fb_test_panel.h"
#include "framework/sdk/social/dormant/social_panel_templates.h"
#include "framework/ui/templates/template_controls.h"
#include "framework/ui/templates/ui_template_nodes.h"

namespace Velorn::SocialPanelTemplates {

using UITemplates::Translated;

namespace {
constexpr engine::Color kDialogColor{0.93f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color kPhotoFrameColor{0.75f, 0.8f, 0.9f, 1.0f};

// Builds the part the dialogs share and returns the box, so that callers place their controls
// relative to it. The title follows the size: a box of 560 by 380 gets a title 500 wide at height
// 380 / 2 - 60 = 130. The label starts empty because its text comes from the translation key.
engine::GameObject* Dialog(engine::GameObject* root, engine::Vector2 size, const std::string& titleKey) {
    UITemplates::MakePanelRoot(root);
    engine::GameObject* dialog =
        UITemplates::PlacedImage("Dialog", root, size, {}, kDialogColor)->gameObject();
    Translated(UITemplates::PlacedLabel("Title", dialog, {size.x - 60, 70}, {0, size.y / 2 - 60}, "", 38),
               titleKey);
    return dialog;
}

// The caption is left empty here and set through the key. The button itself comes back, ready for
// a panel's field.
engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                       engine::Vector2 center, const std::string& key) {
    return Translated(UITemplates::LabelledButton(name, parent, size, center, ""), key);
}

// A photo on a frame; the view asks for the photo at `photoSize` pixels (-1: the network's size).
FBPhotoView* Photo(const std::string& name, engine::GameObject* parent, float side, engine::Vector2 center,
                   int photoSize) {
    engine::GameObject* frame =
        UITemplates::PlacedImage(name, parent, {side, side}, center, kPhotoFrameColor)->gameObject();
    // The picture is a child stretched over the frame, so the frame's colour stays in place behind
    // it whatever the photo view does with its own image.
    engine::GameObject* picture = UITemplates::StretchedNode("Picture", frame)->gameObject();
    auto* view = picture->AddComponent<FBPhotoView>();
    // The view draws through the image given here; both sit on the same object.
    view->m_Image = picture->AddComponent<engine::RawImage>();
    // The pixels asked for are separate from the side on screen: the small profile photo is 60
    // units wide but asks for 50 pixels.
    view->m_PhotoWidth = photoSize;
    view->m_PhotoHeight = photoSize;
    return view;
}

// The panel component goes on the root, and its fields are linked by hand to the controls made
// inside the dialog. A control added here without such a link is out of the panel's reach through
// its fields.
void BuildLoginPanel(engine::GameObject* root) {
    engine::GameObject* dialog = Dialog(root, {560, 380}, "Social_Login_Title");
    auto* panel = root->AddComponent<FBLoginPanel>();
    panel->m_LoginState = Translated(
        UITemplates::PlacedLabel("LoginState", dialog, {480, 80}, {0, 40}, "", 30), "Social_Login_State");
    panel->m_OKButton = Button("OKButton", dialog, {200, 90}, {0, -100}, "Social_OK");
    // OK spans -100 to 100 across the dialog, while Retry spans -220 to -20 and Close 20 to 220.
    // It would cover part of both, so it starts hidden.
    panel->m_OKButton->gameObject()->SetActive(false);
    panel->m_RetryButton = Button("RetryButton", dialog, {200, 90}, {-120, -100}, "Social_Retry");
    panel->m_CloseButton = Button("CloseButton", dialog, {200, 90}, {120, -100}, "Social_Close");
}

// The question needs no field in the panel, since its text is fixed by the key. Both buttons are
// visible from the start, 40 units apart.
void BuildLogoutPanel(engine::GameObject* root) {
    engine::GameObject* dialog = Dialog(root, {560, 360}, "Social_Login_Title");
    Translated(UITemplates::PlacedLabel("Question", dialog, {480, 100}, {0, 30}, "", 32),
               "Social_Logout_Question");
    auto* panel = root->AddComponent<FBLogoutPanel>();
    panel->m_OKButton = Button("OKButton", dialog, {200, 90}, {-120, -100}, "Social_OK");
    panel->m_CloseButton = Button("CloseButton", dialog, {200, 90}, {120, -100}, "Social_Cancel");
}

void BuildPlayerInfoPanel(engine::GameObject* root) {
    engine::GameObject* dialog = Dialog(root, {600, 560}, "Social_Profile_Title");
    auto* panel = root->AddComponent<FBPlayerInfoPanel>();
    // Two views for one player at different request sizes, 200 and 50 pixels, each with its own
    // frame.
    panel->m_HighQualityIcon = Photo("HighQualityIcon", dialog, 200, {-150, 60}, 200);
    panel->m_LowQualityIcon = Photo("LowQualityIcon", dialog, 60, {-150, -100}, 50);
    // Name, score and rank values get no translation key: they are data for the panel to write.
    // The captions beside them are fixed texts and need no field. Name and rows share their edges:
    // the name runs from -40 to 260, a caption from -40 to 90 and its value from 100 to 260.
    panel->m_NameLabel = UITemplates::PlacedLabel("NameLabel", dialog, {300, 60}, {110, 120}, "", 32);
    Translated(UITemplates::PlacedLabel("ScoreCaption", dialog, {130, 60}, {25, 40}, "", 26),
               "Social_Profile_Score");
    panel->m_ScoreLabel = UITemplates::PlacedLabel("ScoreLabel", dialog, {160, 60}, {180, 40}, "", 30);
    Translated(UITemplates::PlacedLabel("RankCaption", dialog, {130, 60}, {25, -40}, "", 26),
               "Social_Profile_Rank");
    panel->m_RankLabel = UITemplates::PlacedLabel("RankLabel", dialog, {160, 60}, {180, -40}, "", 30);
    panel->m_CloseButton = Button("CloseButton", dialog, {200, 90}, {0, -200}, "Social_Close");
}

// Six buttons of one size stand 100 units apart, from 280 down to -220. Two of them borrow the
// title key of the ranking and the score caption of the profile card.
void BuildTestPanel(engine::GameObject* root) {
    engine::GameObject* dialog = Dialog(root, {600, 900}, "Social_Test_Title");
    auto* panel = root->AddComponent<FBTestPanel>();
    const engine::Vector2 size{420, 80};
    panel->m_LoginButton = Button("LoginButton", dialog, size, {0, 280}, "Social_Login");
    panel->m_OpenInvitePanelButton = Button("InviteButton", dialog, size, {0, 180}, "Social_Test_Invite");
    panel->m_OpenSharePanelButton = Button("ShareButton", dialog, size, {0, 80}, "Social_Test_Share");
    panel->m_OpenRankPanelButton = Button("RankButton", dialog, size, {0, -20}, "Social_Rank_Title");
    panel->m_OpenScoreTestButton = Button("ScoreButton", dialog, size, {0, -120}, "Social_Profile_Score");
    panel->m_LikeButton = Button("LikeButton", dialog, size, {0, -220}, "Social_Test_Like");
    // FBTestPanel::OnLogin finds this node by the name "UserIcon" and then asks it for a
    // NetImageView, so the name and that component must both stay. It is made under the root,
    // which also carries the panel, and not under the dialog.
    engine::GameObject* icon = UITemplates::PlacedNode("UserIcon", root, {120, 120}, {0, -360})->gameObject();
    icon->AddComponent<engine::RawImage>();
    icon->AddComponent<NetImageView>();
}
}  // namespace

// Ties each builder to its path, for example "UI/Panels/Social/FBLoginPanel". The builders are
// handed over as functions and are not run here.
void RegisterSocialDialogTemplates() {
    engine::Resources::RegisterTemplate(TemplatePath(kFBLoginPanel), BuildLoginPanel);
    engine::Resources::RegisterTemplate(TemplatePath(kFBLogoutPanel), BuildLogoutPanel);
    engine::Resources::RegisterTemplate(TemplatePath(kFBPlayerInfoPanel), BuildPlayerInfoPanel);
    engine::Resources::RegisterTemplate(TemplatePath(kFBTestPanel), BuildTestPanel);
}

// The one call that covers all five layouts; the ranking's builder is private to its own source,
// so its registration is a separate function.
void RegisterSocialPanelTemplates() {
    RegisterSocialDialogTemplates();
    RegisterSocialRankTemplate();
}

}  // namespace Velorn::SocialPanelTemplates
