// The guide panels' templates: a words bubble low on the screen, a clip cover over the whole screen,
// a skip button at the top right over a full-screen background button, the spotlight cover with its
// hand, sliding hand and arrow groups and a tips bubble, the dialogue with its guide character and
// continue button, and a lone button that calls a method by name.
#include "game/guide/dormant/guide_panel_templates.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/guide/dormant/circle_shader_control.h"
#include "game/guide/dormant/guide_words_panel.h"
#include "game/guide/dormant/my_guide_panel.h"
#include "game/guide/dormant/my_guide_tips_panel.h"
#include "game/guide/dormant/skip_guide_panel.h"
#include "game/guide/dormant/ui_clip_image.h"
#include "game/guide/dormant/ui_clip_panel.h"
#include "game/guide/dormant/world_guide_click_panel.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {
// Black at 70 percent, shared by the clip cover and the spotlight cover.
constexpr engine::Color kCover{0, 0, 0, 0.7f};

// The panel names already carry their folder: "Guide/SkipGuidePanel" becomes
// "UI/Panels/Guide/SkipGuidePanel".
std::string PathOf(const char* panelName) {
    return std::string("UI/Panels/") + panelName;
}

void BuildGuideWordsPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<GuideWordsPanel>();
    engine::RectTransform* body = GameUI::Node("Body", root, {660, 220}, {0, -420});
    // The plate does not catch touches, so it does not block what lies under the bubble.
    GameUI::Plate(body->gameObject(), GameUI::kDeep)->raycastTarget = false;
    panel->m_Body = body;
    // The label starts empty; GuideWordsPanel::OnPanelOpen fills it from the text key.
    panel->m_DisText =
        GameUI::Label("DisText", body->gameObject(), "", 32, {620, 180}, {0, 0}, GameUI::kText);
}

void BuildUIClipPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    root->AddComponent<UIClipPanel>();
    engine::GameObject* cover = Velorn::UITemplates::StretchedNode("ClipImage", root)->gameObject();
    cover->AddComponent<engine::Image>()->color = kCover;
    cover->AddComponent<UIClipImage>();
}

void BuildSkipGuidePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<SkipGuidePanel>();
    engine::GameObject* background = Velorn::UITemplates::StretchedNode("BgButton", root)->gameObject();
    // Almost clear, so the background button covers the whole screen without visibly darkening it.
    background->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.01f};
    background->AddComponent<engine::Button>();
    // Offsets run from the middle of the screen: on a 750 by 1334 layout the button's right edge
    // is at 255 + 90 = 345 of 375 and its top at 590 + 36 = 626 of 667.
    engine::Button* skip = GameUI::CaptionButton("SkipButton", root, "Skip", {180, 72}, {255, 590});
    panel->m_SkipButton = engine::AsRectTransform(skip->gameObject());
    // Relies on CaptionButton naming its label child "Text".
    panel->m_Text0 = skip->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}

// Makes a picture that ignores touches. The spotlight's pointers lie over the target, and one that
// caught touches would block the very node the player is meant to press.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                       engine::Vector2 offset, engine::Color color) {
    engine::RectTransform* node = GameUI::Node(name, parent, size, offset);
    auto* image = node->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A group of the spotlight: a node over the whole panel holding one pointer.
engine::GameObject* Group(const char* name, engine::GameObject* root) {
    return Velorn::UITemplates::StretchedNode(name, root)->gameObject();
}

// Builds all three pointer groups at once and stores them on the panel;
// MyGuidePanel::ShowMethodGroup later shows the one its method needs.
void BuildMyGuidePanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<MyGuidePanel>();
    engine::GameObject* cover = Velorn::UITemplates::StretchedNode("CircleMask", root)->gameObject();
    cover->AddComponent<engine::Image>()->color = kCover;
    // The image has to be on the node first: CircleShaderControl::Awake takes its material from
    // there and gives up without an image.
    panel->m_CircleShaderControl = cover->AddComponent<CircleShaderControl>();

    engine::GameObject* method1 = Group("GuideMethod1", root);
    panel->m_GuideMethod1 = method1;
    // GuideMove and Hand are children of this node, so placing it on the target carries the hand
    // and its end point along.
    panel->m_GuideHandBg =
        Picture("GuideHandBg", method1, {120, 120}, {0, 0}, GameUI::kAccent)->rectTransform();
    // The hand rests at (60, -60) and moves to this marker at (30, -30), a diagonal poke of 30
    // units each way towards the middle of GuideHandBg.
    panel->m_GuideMove = GameUI::Node("GuideMove", panel->m_GuideHandBg->gameObject(), {10, 10}, {30, -30});
    panel->m_Hand = Picture("Hand", panel->m_GuideHandBg->gameObject(), {80, 80}, {60, -60}, GameUI::kText)
                        ->rectTransform();

    engine::GameObject* method2 = Group("GuideMethod2", root);
    panel->m_GuideMethod2 = method2;
    // These two markers are the default ends of the slide, 300 units apart; OnPanelOpen replaces
    // them when the caller passes its own nodes.
    panel->m_Method2Start = GameUI::Node("Method2Start", method2, {10, 10}, {-150, 0});
    panel->m_Method2End = GameUI::Node("Method2End", method2, {10, 10}, {150, 0});
    panel->m_Hand2 = Picture("Hand2", method2, {80, 80}, {-150, 0}, GameUI::kText)->rectTransform();

    engine::GameObject* method3 = Group("GuideMethod3", root);
    panel->m_GuideMethod3 = method3;
    // The arrow rests 120 above the group's origin and dips to GuideMove3 at 90. The group is
    // moved onto the target as a whole, so both heights are measured from the target.
    panel->m_DownArrow = Picture("DownArrow", method3, {60, 80}, {0, 120}, GameUI::kAccent)->rectTransform();
    panel->m_GuideMove3 = GameUI::Node("GuideMove3", method3, {10, 10}, {0, 90});

    // The bubble hangs on the root and not in a group, so it can be shown or hidden whatever the
    // method.
    panel->m_GuideTipsImg = Picture("GuideTipsImg", root, {560, 140}, {0, 380}, GameUI::kDeep);
    panel->m_GuideTipsText = GameUI::Label("GuideTipsText", panel->m_GuideTipsImg->gameObject(), "", 30,
                                           {520, 120}, {0, 0}, GameUI::kText);
}

void BuildMyGuideTipsPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<MyGuideTipsPanel>();
    // The button has no caption and spans the 750 by 1334 layout, so a tap anywhere on it turns
    // the page.
    engine::Button* next = GameUI::CaptionButton("ContinueBtn", root, "", {750, 1334}, {0, 0});
    next->gameObject()->GetComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.01f};
    panel->m_ContinueBtn = next;
    // The dialogue has its own node beside the button: OnPanelOpen may move it by an offset, and
    // the tap area stays where it is.
    engine::RectTransform* body = GameUI::Node("Root", root, {700, 300}, {0, -400});
    panel->m_Root = body;
    panel->m_GuideManImg = Picture("GuideManImg", body->gameObject(), {160, 220}, {-260, 40}, GameUI::kText);
    panel->m_GuideTextBgImg =
        Picture("GuideTextBgImg", body->gameObject(), {500, 200}, {90, 0}, GameUI::kDeep);
    // A child of the bubble's image, so the text moves with it.
    panel->m_GuideTips = GameUI::Label("GuideTips", panel->m_GuideTextBgImg->gameObject(), "", 30, {460, 170},
                                       {0, 0}, GameUI::kText);
    panel->m_NextImg = Picture("NextImg", body->gameObject(), {40, 40}, {310, -80}, GameUI::kAccent);
}

void BuildWorldGuideClickPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<WorldGuideClickPanel>();
    panel->m_GuideBtn = GameUI::CaptionButton("GuideBtn", root, "Go", {200, 80}, {0, 0});
}
}  // namespace

// Ties each panel name to its builder. A new guide panel needs a name constant in the header, a
// builder above and a line here; the constant must be the one its opener uses, or the path will
// not match.
void RegisterGuidePanelTemplates() {
    engine::Resources::RegisterTemplate(PathOf(kGuideWordsPanelName), BuildGuideWordsPanel);
    engine::Resources::RegisterTemplate(PathOf(kUIClipPanelName), BuildUIClipPanel);
    engine::Resources::RegisterTemplate(PathOf(kSkipGuidePanelName), BuildSkipGuidePanel);
    engine::Resources::RegisterTemplate(PathOf(kMyGuidePanelName), BuildMyGuidePanel);
    engine::Resources::RegisterTemplate(PathOf(kMyGuideTipsPanelName), BuildMyGuideTipsPanel);
    engine::Resources::RegisterTemplate(PathOf(kWorldGuideClickPanelName), BuildWorldGuideClickPanel);
}

}  // namespace Halvane::Game
