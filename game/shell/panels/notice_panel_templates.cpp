// The templates of the small notices and confirmations: no network, the special-video offer, the
// log-out confirmation and notice, the privacy agreement, the healthy-gaming tip, the fake ad
// loading screen and the effect notice. Each is a card of language texts and buttons; the animated
// ones carry their show-and-hide element.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/cheat_play_video_panel.h"
#include "game/shell/panels/check_net_work_panel.h"
#include "game/shell/panels/effect_active_panel.h"
#include "game/shell/panels/health_game_tip_panel.h"
#include "game/shell/panels/inter_ad_fake_load_panel.h"
#include "game/shell/panels/log_out_confirm_panel.h"
#include "game/shell/panels/logout_panel.h"
#include "game/shell/panels/panel_parts.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/panels/privacy_agreement_panel.h"

namespace Halvane::Game {

namespace {
constexpr const char* kPrefix = "UI/Panels/GamePanels/";
constexpr engine::Vector2 kCardSize{620, 560};
// Two of these stand side by side at x -140 and 140: the middles are 280 apart and each is 250
// wide, which leaves a gap of 30.
constexpr engine::Vector2 kHalfButton{250, 96};

// A card with a title and a text below it.
engine::GameObject* TextCard(engine::GameObject* root, const char* titleKey, const char* textKey,
                             engine::Vector2 size = kCardSize) {
    engine::GameObject* card = PanelParts::Card(root, size);
    // Heights are counted from the card's middle, so the title and text hang from the top edge
    // whatever the size. For the default 560 high card top is 280, the title sits at 200 and the
    // text at 40, which leaves the lower part for buttons near -180.
    const float top = size.y / 2;
    PanelParts::KeyLabel("Title", card, titleKey, 46, {size.x - 80, 80}, {0, top - 80})->color =
        GameUI::kAccent;
    PanelParts::KeyLabel("Content", card, textKey, 30, {size.x - 80, 200}, {0, top - 240});
    return card;
}

// The panel has no backdrop of its own, because its OnPanelOpen brings up the framework's mask.
// The effect notice and the video offer do the same.
void BuildCheckNetWorkPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<CheckNetWorkPanel>(root, "CheckNetWorkPanel");
    engine::GameObject* card = TextCard(root, "NoNetwork_Title", "NoNetwork_Content");
    // The builder must fill the panel's references: the handlers are hooked through them, and an
    // unset button is skipped silently, which here would leave the notice without its quit action.
    panel->m_BtnCloses =
        PanelParts::KeyButton("QuitButton", card, "NoNetwork_Quit", PanelParts::kWideButton, {0, -180});
}

void BuildCheatPlayVideoPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<CheatPlayVideoPanel>(root, "CheatPlayVideoPanel");
    engine::GameObject* card = TextCard(root, "CheatVideo_Title", "CheatVideo_Content");
    panel->m_BtnPlay =
        PanelParts::KeyButton("PlayButton", card, "CheatVideo_Play", PanelParts::kWideButton, {0, -180});
    // Here m_BtnCloses is the small cross in the card's corner, while the network notice uses a
    // field of the same name for its wide quit button.
    panel->m_BtnCloses = PanelParts::CloseButton(card);
}

void BuildLogOutConfirmPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<LogOutConfirmPanel>(root, "LogoutConfirmPanel");
    // This panel opens no mask, so it darkens the screen itself with 60% black. As a raycast
    // target the backdrop also catches touches beside the card, which would otherwise reach the
    // panels below.
    GameUI::Backdrop(root, {0, 0, 0, 0.6f})->raycastTarget = true;
    engine::GameObject* card = TextCard(root, "LogOutConfirm_Title", "LogOutConfirm_Content");
    panel->m_ConfirmBtn =
        PanelParts::KeyButton("ConfirmButton", card, "LogOutConfirm_Confirm", kHalfButton, {-140, -180});
    panel->m_CancelBtn =
        PanelParts::KeyButton("CancelButton", card, "Common_Cancel", kHalfButton, {140, -180});
}

// LogoutPanel has no fields to fill, so the component is added and its pointer ignored. The card
// is 400 high: top is 200, the title sits at 120 and the text at -40, with no button below.
void BuildLogoutPanel(engine::GameObject* root) {
    PanelParts::AnimatedPanelRoot<LogoutPanel>(root, "LogoutPanel");
    TextCard(root, "Logout_Title", "Logout_Content", {620, 400});
}

void BuildPrivacyAgreementPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<PrivacyAgreementPanel>(root, "PrivacyAgreementPanel");
    GameUI::Backdrop(root, GameUI::kBackground)->raycastTarget = true;
    // The taller card makes room for two rows of policy links above the choice. With a height of
    // 760 top is 380, so the title sits at 300 and the text at 140, and the buttons follow at -60,
    // -170 and -300.
    engine::GameObject* card = TextCard(root, "Privacy_Title", "Privacy_Content", {640, 760});
    panel->m_PrivacyPolicyBtn = PanelParts::KeyButton("PrivacyPolicyButton", card, "Setting_Privacy",
                                                      PanelParts::kWideButton, {0, -60});
    panel->m_UserPolicyBtn = PanelParts::KeyButton("UserPolicyButton", card, "Setting_UserAgreement",
                                                   PanelParts::kWideButton, {0, -170});
    panel->m_AgreeBtn = PanelParts::KeyButton("AgreeButton", card, "Privacy_Agree", kHalfButton, {140, -300});
    panel->m_DisAgreeBtn =
        PanelParts::KeyButton("DisagreeButton", card, "Privacy_Disagree", kHalfButton, {-140, -300});
}

// There is no card and no button, since the panel's own timer closes it. The backdrop takes the
// touches meanwhile.
void BuildHealthGameTipPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<HealthGameTipPanel>(root, "HealthGameTipPanel");
    GameUI::Backdrop(root, GameUI::kBackground)->raycastTarget = true;
    panel->m_img = PanelParts::Icon("Icon", root, "Circle", {160, 160}, {0, 200}, GameUI::kAccent);
    panel->m_Txt1 = PanelParts::KeyLabel("Line1", root, "HealthTip_Line1", 40, {640, 80}, {0, 20});
    panel->m_Txt2 = PanelParts::KeyLabel("Line2", root, "HealthTip_Line2", 30, {640, 120}, {0, -80});
}

void BuildInterAdFakeLoadPanel(engine::GameObject* root) {
    // InterAdFakeLoadPanel derives from AbstractPanel, not AbstractAnimPanel, so it gets the plain
    // root without a show-and-hide element.
    auto* panel = PanelParts::PanelRoot<InterAdFakeLoadPanel>(root);
    GameUI::Backdrop(root, GameUI::kBackground)->raycastTarget = true;
    // The label starts empty and gets no language key, because the Loading coroutine writes its
    // text.
    panel->m_TxtLoading = GameUI::Label("Loading", root, "", 44, {500, 80}, {0, 0}, GameUI::kText);
}

void BuildEffectActivePanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<EffectActivePanel>(root, "EffectActivePanel");
    engine::GameObject* card = PanelParts::Card(root, {600, 620});
    // Title and detail are plain labels rather than KeyLabels: Refresh writes both from the
    // opener's data, already worded.
    panel->m_TitleText = GameUI::Label("Title", card, "", 44, {520, 80}, {0, 230}, GameUI::kAccent);
    // The circle is a placeholder that stays visible when the data names no picture.
    panel->m_ContentImage = PanelParts::Icon("Content", card, "Circle", {160, 160}, {0, 80}, GameUI::kText);
    panel->m_DetailText = GameUI::Label("Detail", card, "", 30, {520, 140}, {0, -80}, GameUI::kText);
    panel->m_ConfirmBtn =
        PanelParts::KeyButton("ConfirmButton", card, "Common_Ok", PanelParts::kWideButton, {0, -220});
}

// Pairs a template path, relative to kPrefix, with the function that builds the panel onto a given
// root.
struct Entry {
    const char* path;
    void (*build)(engine::GameObject*);
};

// A new notice needs a builder above and a row here. Paths are registered exactly as spelled, and
// the folder and template names may differ in case, as in "LogOutConfirmPanel/LogoutConfirmPanel",
// so openers must use the same spelling.
const Entry kNoticePanels[] = {
    {"CheckNetWorkPanel/CheckNetWorkPanel", BuildCheckNetWorkPanel},
    {"CheatPlayVideoPanel/CheatPlayVideoPanel", BuildCheatPlayVideoPanel},
    {"LogOutConfirmPanel/LogoutConfirmPanel", BuildLogOutConfirmPanel},
    {"LogOutPanel/LogoutPanel", BuildLogoutPanel},
    {"PrivacyAgreementPanel/PrivacyAgreementPanel", BuildPrivacyAgreementPanel},
    {"HealthGameTipPanel/HealthGameTipPanel", BuildHealthGameTipPanel},
    // Nothing registers these two; an opener registers them under these paths.
    {"InterAdFakeLoadPanel/InterAdFakeLoadPanel", BuildInterAdFakeLoadPanel},
    {"EffectActivePanel/EffectActivePanel", BuildEffectActivePanel},
};
}  // namespace

void RegisterNoticePanelTemplates() {
    // The first row, for example, is registered as
    // "UI/Panels/GamePanels/CheckNetWorkPanel/CheckNetWorkPanel".
    for (const Entry& entry : kNoticePanels)
        engine::Resources::RegisterTemplate(std::string(kPrefix) + entry.path, entry.build);
}

}  // namespace Halvane::Game
