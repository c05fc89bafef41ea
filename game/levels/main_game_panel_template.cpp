// The chat level panel's template: the chat between the top bar (the partner's head, name and
// status, the again and settings buttons) and the answers at the bottom, the chat background
// behind it, the title card in the middle, the tap hint over the answers, the win and lose effects
// and the input mask. The top bar's buttons come in two layouts, of which the panel shows the first.
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_template_nodes.h"
#include "game/levels/guide_click_answer_item.h"
#include "game/levels/main_game_panel.h"
#include "game/shell/ads/ad_view_area.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {

constexpr const char* kMainGamePanelPath = "UI/Panels/GamePanels/MainGamePanel/MainGamePanel";
constexpr float kTopBarHeight = 150;
constexpr float kAnswersHeight = 360;
// The answers sit on the banner's strip, which covers the bottom of the screen.
constexpr float kAnswersBottom = AdViewArea::kBannerHeight;
// The top bar from the left: the head, the name over the status, the again and the settings
// buttons, 16 from the right edge; offsets from the bar's middle.
constexpr float kNameX = -108;
constexpr engine::Vector2 kNameSize{254, 50};
constexpr engine::Vector2 kAgainSize{150, 64};
constexpr engine::Vector2 kSettingsSize{170, 64};
constexpr float kSettingsX = 375 - 16 - kSettingsSize.x / 2;
constexpr float kAgainX = kSettingsX - kSettingsSize.x / 2 - 10 - kAgainSize.x / 2;
constexpr int kNameFontSize = 36;
constexpr int kNameMinFontSize = 22;

// The top bar's buttons and name of one layout; the second layout puts the name in the middle.
void BuildLayout(MainGamePanel* panel, engine::GameObject* bar, size_t index) {
    engine::GameObject* layout =
        Velorn::UITemplates::StretchedNode("Layout" + std::to_string(index), bar)->gameObject();
    panel->m_LayoutRoot_AB[index] = layout;
    const engine::Vector2 nameAt = index == 0 ? engine::Vector2{kNameX, 22} : engine::Vector2{0, 22};
    engine::Text* name =
        GameUI::Label("UserName", layout, "", kNameFontSize, kNameSize, nameAt, GameUI::kText);
    name->alignment = index == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    // Some partners carry a long name.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = kNameMinFontSize;
    name->resizeTextMaxSize = kNameFontSize;
    panel->m_UserNameText_AB[index] = name;
    panel->m_AgainBtn_AB[index] =
        ChatUI::WordsButton("AgainButton", layout, "MainGamePanel_Again", kAgainSize, {kAgainX, 0});
    panel->m_SettingBtn_AB[index] = ChatUI::WordsButton("SettingButton", layout, "MainGamePanel_Settings",
                                                        kSettingsSize, {kSettingsX, 0});
    engine::Button* share =
        ChatUI::WordsButton("ShareButton", layout, "MainGamePanel_Share", {150, 64}, {-30, -40});
    share->gameObject()->SetActive(false);
    panel->m_ShareBtn_AB[index] = share;
}

void BuildTopBar(MainGamePanel* panel, engine::GameObject* root) {
    engine::GameObject* bar =
        ChatUI::Placed("TopBar", root, {{0, 1}, {1, 1}, {0.5f, 1}, {0, kTopBarHeight}, {0, 0}})->gameObject();
    bar->AddComponent<engine::Image>()->color = GameUI::kDeep;
    auto* head = ChatUI::Placed("HeadIcon", bar, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 96}, {24, 0}})
                     ->gameObject()
                     ->AddComponent<engine::RawImage>();
    head->raycastTarget = false;
    panel->m_HeadIconImg = head;
    engine::Text* state =
        GameUI::Label("State", bar, "", 26, {kNameSize.x, 40}, {kNameX, -26}, GameUI::kMuted);
    state->alignment = engine::TextAnchor::MiddleLeft;
    panel->m_StateText = state;
    BuildLayout(panel, bar, 0);
    BuildLayout(panel, bar, 1);
    engine::Text* level = GameUI::Label("LevelText", bar, "", 24, {120, 36}, {-300, 52}, GameUI::kAccent);
    level->gameObject()->SetActive(false);
    panel->m_LevelText = level;
}

void BuildChat(MainGamePanel* panel, engine::GameObject* root) {
    engine::RectTransform* view =
        ChatUI::Inset("ChatView", root, {0, kAnswersBottom + kAnswersHeight}, {0, kTopBarHeight});
    // The view takes the drags that scroll the chat.
    auto* catcher = view->gameObject()->AddComponent<engine::Image>();
    catcher->color = {0, 0, 0, 0};
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* content =
        ChatUI::Placed("ChatContent", view->gameObject(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}});
    ChatUI::Column(content->gameObject(), 20, 20, 10);
    scroll->content = content;
    scroll->viewport = view;
    panel->m_ChatItemParentScrollRect = scroll;
    panel->m_ChatItemParent = content;
}

engine::GameObject* BuildAnswers(MainGamePanel* panel, engine::GameObject* root) {
    engine::GameObject* area =
        ChatUI::Placed("AnswerArea", root,
                       {{0, 0}, {1, 0}, {0.5f, 0}, {0, kAnswersHeight}, {0, kAnswersBottom}})
            ->gameObject();
    area->AddComponent<engine::Image>()->color = GameUI::kDeep;
    engine::RectTransform* answers = Velorn::UITemplates::StretchedNode("Answers", area);
    ChatUI::Column(answers->gameObject(), 20, 0, 14);
    panel->m_UserAnswerItemParent = answers;
    return area;
}

void BuildTitleCard(MainGamePanel* panel, engine::GameObject* root) {
    engine::GameObject* card = GameUI::Node("StartTip", root, {600, 140})->gameObject();
    engine::RectTransform* item = GameUI::Node("Item", card, {600, 140}, {-750, 0});
    GameUI::Plate(item->gameObject(), GameUI::kAccent)->raycastTarget = false;
    panel->m_StartTipItem = item;
    panel->m_StartIipImgText =
        GameUI::Label("Title", item->gameObject(), "", 44, {560, 110}, {0, 0}, GameUI::kBackground);
    panel->m_StartTipImg = card;
    card->SetActive(false);
}

// Over the answers, after everything else of the area so that the hand shows above them.
void BuildGuide(MainGamePanel* panel, engine::GameObject* answerArea) {
    engine::GameObject* guide = Velorn::UITemplates::StretchedNode("Guide", answerArea)->gameObject();
    auto* hint = guide->AddComponent<GuideClickAnswerItem>();
    engine::RectTransform* hand = GameUI::Node("Hand", guide, {64, 64});
    auto* image = hand->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/Circle");
    image->color = {1, 1, 1, 0.85f};
    image->raycastTarget = false;
    hint->GuideImg = hand;
    // From the area's middle: the first answer's middle lies 112 above it, and the hand taps down
    // onto it.
    hint->topLocalPos = {230, 157, 0};
    hint->bottomLocalPos = {230, 107, 0};
    panel->m_GuideObj = guide;
    guide->SetActive(false);
}

// Over the answers, which are gone while it shows, so that the last message stays in sight.
engine::GameObject* BuildEffect(engine::GameObject* root, const char* name, const char* key,
                                engine::Color color) {
    const ChatUI::Placement overAnswers{
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {560, 200}, {0, kAnswersBottom + kAnswersHeight / 2}};
    engine::GameObject* effect = ChatUI::Placed(name, root, overAnswers)->gameObject();
    GameUI::Plate(effect, color)->raycastTarget = false;
    ChatUI::WordsLabel("Text", effect, key, 56, {520, 160}, {0, 0}, GameUI::kBackground);
    effect->SetActive(false);
    return effect;
}

void BuildMainGamePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<MainGamePanel>();
    GameUI::Backdrop(root, GameUI::kBackground);
    engine::Image* background = GameUI::Backdrop(root, {1, 1, 1, 1});
    background->gameObject()->name("ChatBackground");
    background->gameObject()->SetActive(false);
    panel->m_BackgroundImg = background;
    BuildChat(panel, root);
    engine::GameObject* answerArea = BuildAnswers(panel, root);
    BuildTopBar(panel, root);
    BuildTitleCard(panel, root);
    BuildGuide(panel, answerArea);
    panel->WinFX = BuildEffect(root, "WinFX", "MainGamePanel_Win", GameUI::kAccent);
    panel->LoseFx = BuildEffect(root, "LoseFx", "MainGamePanel_Lose", ChatUI::kLose);
    engine::GameObject* mask = Velorn::UITemplates::StretchedNode("Mask", root)->gameObject();
    mask->AddComponent<engine::Image>()->color = {0, 0, 0, 0.25f};
    mask->SetActive(false);
    panel->m_MaskObj = mask;
}

}  // namespace

void RegisterMainGamePanelTemplates() {
    engine::Resources::RegisterTemplate(kMainGamePanelPath, BuildMainGamePanel);
    RegisterChatItemTemplates();
}

}  // namespace Halvane::Game
