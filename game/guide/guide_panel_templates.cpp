// The guide panels' templates: a words bubble low on the screen, a clip cover over the whole screen,
// and a skip button at the top right over a full-screen background button.
#include "game/guide/guide_panel_templates.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/guide/guide_words_panel.h"
#include "game/guide/skip_guide_panel.h"
#include "game/guide/ui_clip_image.h"
#include "game/guide/ui_clip_panel.h"
#include "game/shell/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
constexpr engine::Color kCover{0, 0, 0, 0.7f};

// Gives the path a template is registered under: a panel named "X" becomes "UI/Panels/X".
std::string PathOf(const char* panelName) {
    return std::string("UI/Panels/") + panelName;
}

void BuildGuideWordsPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<GuideWordsPanel>();
    engine::RectTransform* body = GameUI::Node("Body", root, {660, 220}, {0, -420});
    // The plate is no raycast target, so it does not itself stop taps meant for what lies beneath
    // the bubble.
    GameUI::Plate(body->gameObject(), GameUI::kDeep)->raycastTarget = false;
    panel->m_Body = body;
    // Starts empty. At 620 by 180 inside a body of 660 by 220 the label leaves a margin of 20 on
    // each side.
    panel->m_DisText =
        GameUI::Label("DisText", body->gameObject(), "", 32, {620, 180}, {0, 0}, GameUI::kText);
}

void BuildUIClipPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    root->AddComponent<UIClipPanel>();
    engine::GameObject* cover = Velorn::UITemplates::StretchedNode("ClipImage", root)->gameObject();
    // The Image has to be there before UIClipImage is added, because that component's Awake looks
    // for it on the same object to give it the clip material.
    cover->AddComponent<engine::Image>()->color = kCover;
    cover->AddComponent<UIClipImage>();
}

void BuildSkipGuidePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SkipGuidePanel>();
    // Made before the skip button, so that as the earlier sibling it lies beneath it.
    // SkipGuideCommand looks both nodes up by the names "BgButton" and "SkipButton", so a rename
    // has to be made there too.
    engine::GameObject* background = Velorn::UITemplates::StretchedNode("BgButton", root)->gameObject();
    // Practically invisible, yet it gives the background button a graphic that taps can hit.
    background->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.01f};
    background->AddComponent<engine::Button>();
    engine::Button* skip = GameUI::CaptionButton("SkipButton", root, "Skip", {180, 72}, {255, 590});
    panel->m_SkipButton = engine::AsRectTransform(skip->gameObject());
    // Relies on CaptionButton naming its caption child "Text".
    panel->m_Text0 = skip->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}
}  // namespace

void RegisterGuidePanelTemplates() {
    engine::Resources::RegisterTemplate(PathOf(kGuideWordsPanelName), BuildGuideWordsPanel);
    engine::Resources::RegisterTemplate(PathOf(kUIClipPanelName), BuildUIClipPanel);
    engine::Resources::RegisterTemplate(PathOf(kSkipGuidePanelName), BuildSkipGuidePanel);
}

}  // namespace Halvane::Game
