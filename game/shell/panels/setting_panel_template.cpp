// The settings panel's template: a card with the title and a close button, three switch rows
// (music, sound effects, push messages: an icon that is crossed out when off, the row's name, the
// state in words and a sliding switch) and the buttons below them.
#include "engine/assets/resources.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/panels/panel_parts.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/panels/setting_panel.h"

namespace Halvane::Game {

namespace {
constexpr const char* kSettingPanelPath = "UI/Panels/GamePanels/SettingPanel/SettingPanel";
constexpr engine::Vector2 kCardSize{660, 1120};
constexpr engine::Vector2 kRowSize{580, 104};
constexpr engine::Vector2 kButtonSize{520, 90};
constexpr engine::Color kRowColor{0.30f, 0.37f, 0.52f};

struct SwitchRow {
    engine::GameObject* row = nullptr;
    engine::Image* background = nullptr;
    engine::Image* onIcon = nullptr;
    engine::Image* offIcon = nullptr;
};

// The icon of one state with the state's word beside the switch.
engine::Image* StateIcon(engine::GameObject* row, const std::string& name, const std::string& sprite,
                         const char* wordKey) {
    engine::Image* icon = PanelParts::Icon(name, row, sprite, {60, 60}, {-240, 0}, GameUI::kText);
    engine::Text* word = PanelParts::KeyLabel("State", icon->gameObject(), wordKey, 28, {120, 60}, {340, 0});
    word->color = GameUI::kMuted;
    return icon;
}

SwitchRow BuildSwitchRow(engine::GameObject* card, const std::string& name, const char* labelKey,
                         const std::string& iconSprite, float y) {
    SwitchRow r;
    r.row = GameUI::Node(name, card, kRowSize, {0, y})->gameObject();
    GameUI::Plate(r.row, kRowColor);
    // The name comes first, so that the row reads "Music On".
    engine::Text* label = PanelParts::KeyLabel("Label", r.row, labelKey, 34, {260, 80}, {-70, 0});
    label->alignment = engine::TextAnchor::MiddleLeft;
    r.onIcon = StateIcon(r.row, "IconOn", iconSprite + "Icon", "Setting_On");
    r.offIcon = StateIcon(r.row, "IconOff", iconSprite + "IconOff", "Setting_Off");
    r.background = PanelParts::Icon("Switch", r.row, "SwitchOff", {120, 64}, {210, 0}, GameUI::kAccent);
    return r;
}

void BuildSettingPanel(engine::GameObject* root) {
    auto* panel = PanelParts::AnimatedPanelRoot<SettingPanel>(root, "SettingPanel");
    // The dimmed screen around the card takes the taps meant for the panels below.
    GameUI::Backdrop(root, {0, 0, 0, 0.6f})->raycastTarget = true;
    engine::GameObject* card = PanelParts::Card(root, kCardSize);
    engine::Text* title = PanelParts::KeyLabel("Title", card, "Setting_Title", 52, {500, 90}, {0, 480});
    title->color = GameUI::kAccent;
    panel->m_CloseBtn = PanelParts::CloseButton(card);
    panel->m_ToggleOnBgImg = engine::Resources::Load<engine::Sprite>("UI/Common/SwitchOn");
    panel->m_ToggleOffBgImg = engine::Resources::Load<engine::Sprite>("UI/Common/SwitchOff");

    SwitchRow music = BuildSwitchRow(card, "Music", "Setting_Music", "Music", 340);
    panel->m_MusicToggle = music.row->AddComponent<engine::Button>();
    panel->m_MusicToggleBgImage = music.background;
    panel->m_MusicToggleIconImage = music.onIcon;
    panel->m_MusicToggleIconImageOff = music.offIcon;

    SwitchRow sound = BuildSwitchRow(card, "Sound", "Setting_Sound", "Sound", 220);
    panel->m_SoundToggle = sound.row->AddComponent<engine::Button>();
    panel->m_SoundToggleBgImage = sound.background;
    panel->m_SoundToggleIconImage = sound.onIcon;
    panel->m_SoundToggleIconImageOff = sound.offIcon;

    SwitchRow push = BuildSwitchRow(card, "Push", "Setting_Push", "Message", 100);
    panel->m_TuiSongToggle = push.row->AddComponent<engine::Toggle>();
    panel->m_TuiSongToggleBgImage = push.background;
    panel->m_TuiSongToggleIconImage = push.onIcon;
    panel->m_TuiSongIconImageOff = push.offIcon;

    panel->m_PrivateBtn =
        PanelParts::KeyButton("PrivacyButton", card, "Setting_Privacy", kButtonSize, {0, -40});
    panel->m_UserBtn =
        PanelParts::KeyButton("UserAgreementButton", card, "Setting_UserAgreement", kButtonSize, {0, -150});
    panel->m_BtnEmail = PanelParts::KeyButton("EmailButton", card, "Setting_Email", kButtonSize, {0, -260});
    panel->m_BtnAgeTips =
        PanelParts::KeyButton("AgeTipsButton", card, "Setting_AgeTips", kButtonSize, {0, -370});
    panel->m_LogOutBtn =
        PanelParts::KeyButton("LogOutButton", card, "Setting_LogOut", kButtonSize, {0, -480});
}
}  // namespace

void RegisterSettingPanelTemplate() {
    engine::Resources::RegisterTemplate(kSettingPanelPath, BuildSettingPanel);
}

}  // namespace Halvane::Game
