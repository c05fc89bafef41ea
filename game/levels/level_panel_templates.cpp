// The templates of both level maps. Markers: a plate per look (locked, passed, current) under the
// level number. LevelPanelB: two pages of 45 markers laid along a winding road (levels 1 to 45 and
// 46 to 90), the new-map tip, settings, and a row of the wooden-block and continue buttons just
// above the banner (continue alone in the middle while the wooden-block button hides). LevelPanelA:
// one scrolling list of 100 markers.
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/level_panel.h"
#include "game/levels/level_panel_a.h"
#include "game/shell/ads/ad_view_area.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {

constexpr const char* kPathB = "UI/Panels/GamePanels/LevelPanel/LevelPanelB";
constexpr const char* kPathA = "UI/Panels/GamePanels/LevelPanel/LevelPanelA";
constexpr engine::Color kPassed{0.36f, 0.72f, 0.46f};
constexpr engine::Vector2 kMarkerSize{96, 96};
// A page: 9 rows of 5, the road running left to right, then right to left one row up.
constexpr int kColumns = 5;
// Columns times rows gives the 45 markers of a page. LevelPanel::OnUIInit counts the markers of
// the first page to find its page borders, so a change here moves the level at which the page
// turns.
constexpr int kRows = 9;
// Five columns put the outer centres at -260 and 260. With half a marker, 48, added, a row reaches
// 308 to either side, inside the 700 wide page.
constexpr float kColumnStep = 130;
// Nine rows put the outer centres at -400 and 400, and with half a marker they reach 448, just
// inside the 900 high page.
constexpr float kRowStep = 100;
// Has to agree with kListLevels in level_panel_a.cpp, which turns the current level into a scroll
// position by dividing by the same 100.
constexpr int kListMarkers = 100;
constexpr float kContinueHeight = 100;
// The bottom row of buttons, centred this far above the screen's bottom edge.
constexpr float kButtonRowY = AdViewArea::kBannerHeight + AdViewArea::kClearance + kContinueHeight / 2;

// The plate takes no taps. In cheat mode the invisible image that LevelItem::Init puts on the
// marker itself is there for that.
engine::GameObject* Look(engine::GameObject* marker, const std::string& name, engine::Color color) {
    engine::GameObject* look = GameUI::Node(name, marker, kMarkerSize)->gameObject();
    GameUI::Plate(look, color)->raycastTarget = false;
    return look;
}

// Leaves the looks as they are made; LevelItem::Init hides them all and then shows the right one.
// The marker has no special look, so specialGo stays empty and IsShowSpecialImg false.
void BuildMarker(engine::GameObject* container, int number, engine::Vector2 at) {
    engine::GameObject* marker =
        GameUI::Node("Level" + std::to_string(number), container, kMarkerSize, at)->gameObject();
    auto* item = marker->AddComponent<LevelItem>();
    // isAutoSort stays false, so this number is final and the start number handed to Init has no
    // effect on it.
    item->LevelNumber = number;
    engine::GameObject* locked = Look(marker, "Locked", GameUI::kDeep);
    auto* lock =
        GameUI::Node("Lock", locked, {30, 30}, {30, -30})->gameObject()->AddComponent<engine::Image>();
    lock->sprite = engine::Resources::Load<engine::Sprite>("UI/Levels/Lock");
    lock->color = GameUI::kMuted;
    lock->raycastTarget = false;
    item->levelGo = locked;
    item->passGo = Look(marker, "Passed", kPassed);
    engine::GameObject* current = Look(marker, "Current", GameUI::kAccent);
    // The arrow is a child of the current look and so appears and vanishes with it. At x -66 and
    // 34 wide it ends at -49, just outside the marker's left edge at -48.
    GameUI::Label("Here", current, "\u25B6", 28, {34, 40}, {-66, 0}, GameUI::kAccent);
    item->currentGo = current;
    // Made after the looks, so that the number is drawn on top of whichever plate is shown. Its
    // text stays empty until Init fills it.
    item->levelText = GameUI::Label("Number", marker, "", 40, kMarkerSize, {0, 0}, GameUI::kText);
}

// Odd rows are mirrored so that the road turns back above its own end. Index 4 is row 0, column 4,
// at (260, -400); index 5 is row 1, where column 0 becomes 4, at (260, -300), straight above it.
engine::Vector2 RoadPosition(int index) {
    const int row = index / kColumns;
    int column = index % kColumns;
    if (row % 2 == 1) column = kColumns - 1 - column;
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnStep;
    const float y = (static_cast<float>(row) - (kRows - 1) / 2.0f) * kRowStep;
    return {x, y};
}

// A row across the screen above the banner whose shown buttons stand side by side in its middle.
engine::GameObject* ButtonRow(engine::GameObject* root) {
    engine::RectTransform* row = GameUI::Node("Buttons", root, {750, kContinueHeight});
    // Anchored to the middle of the bottom edge, so that kButtonRowY is measured from there
    // whatever the screen's height.
    row->anchorMin({0.5f, 0});
    row->anchorMax({0.5f, 0});
    row->anchoredPosition({0, kButtonRowY});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the buttons stay close together in the middle. The layout passes
    // over inactive children, so the continue button moves to the centre when
    // LevelPanel::OnPanelOpen hides its neighbour.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row->gameObject();
}

// The position given here does not matter, because the row's layout group places the button.
engine::Button* ContinueButton(engine::GameObject* row) {
    return GameUI::TranslatedButton("ContinueButton", row, "LevelPanel_Continue", {330, kContinueHeight},
                                    {0, 0});
}

void BuildTitle(engine::GameObject* root) {
    GameUI::Backdrop(root, GameUI::kBackground);
    GameUI::Translate(GameUI::Label("Title", root, "", 48, {400, 80}, {0, 592}, GameUI::kText),
                      "LevelPanel_Title");
}

void BuildLevelPanelB(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<LevelPanel>();
    BuildTitle(root);
    // The count runs on across the pages: the first gets 1 to 45, the second 46 to 90.
    int number = 1;
    for (int page = 0; page < 2; ++page) {
        // The page root fills the panel and holds the markers in a child, so that the page turn
        // can slide a whole page by moving one node.
        engine::RectTransform* content =
            Velorn::UITemplates::StretchedNode("Page" + std::to_string(page), root);
        engine::RectTransform* levels = GameUI::Node("Levels", content->gameObject(), {700, 900}, {0, 40});
        for (int i = 0; i < kColumns * kRows; ++i)
            BuildMarker(levels->gameObject(), number++, RoadPosition(i));
        // Both lists are filled in page order, so that the same index means the same page in each.
        panel->Contents.emplace_back(content);
        panel->LevelItemsContent.emplace_back(levels);
    }
    engine::GameObject* tip = GameUI::Node("NewMapTip", root, {560, 140})->gameObject();
    GameUI::Plate(tip, GameUI::kAccent)->raycastTarget = false;
    GameUI::Translate(GameUI::Label("Text", tip, "", 40, {520, 120}, {0, 0}, GameUI::kBackground),
                      "LevelPanel_NewMap");
    // Hidden until LevelPanel::PlayPageTurn activates it and moves it in.
    tip->SetActive(false);
    panel->m_newMapTips = engine::AsRectTransform(tip);
    panel->m_SettingBtn =
        GameUI::TranslatedButton("SettingButton", root, "LevelPanel_Settings", {180, 80}, {270, 592});
    engine::GameObject* row = ButtonRow(root);
    // Added before the continue button, so it stands to the left of it in the row.
    panel->m_WoodGameBtn = GameUI::TranslatedButton("WoodGameButton", row, "LevelPanel_WoodGame",
                                                    {300, kContinueHeight}, {0, 0});
    panel->m_ContinueBtn = ContinueButton(row);
}

void BuildLevelPanelA(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    auto* panel = root->AddComponent<LevelPanelA>();
    BuildTitle(root);
    // Between the title and the continue button.
    engine::RectTransform* view = GameUI::Node("ScrollView", root, {700, 950}, {0, 48});
    // Cuts off the markers outside the view; the list is far taller than the window it scrolls in.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // 100 markers at 100 each make a list 10000 high. Markers are placed from its centre: the
    // first at 5000 - 50 = 4950, the last at -4950.
    const float height = static_cast<float>(kListMarkers) * kRowStep;
    engine::RectTransform* list = GameUI::Node("Levels", view->gameObject(), {700, height});
    // Anchors and pivot at the top make the list hang from the view's upper edge, so it begins
    // with level 1 in sight.
    list->anchorMin({0.5f, 1});
    list->anchorMax({0.5f, 1});
    list->pivot({0.5f, 1});
    list->anchoredPosition({0, 0});
    // The first level at the top.
    for (int i = 0; i < kListMarkers; ++i)
        BuildMarker(list->gameObject(), i + 1, {0, height / 2 - kRowStep * (static_cast<float>(i) + 0.5f)});
    scroll->content = list;
    scroll->viewport = view;
    panel->m_sr = scroll;
    panel->LevelItemsContent.emplace_back(list);
    panel->m_SettingBtn =
        GameUI::TranslatedButton("SettingButton", root, "LevelPanel_Settings", {180, 80}, {270, 592});
    panel->m_ContinueBtn = ContinueButton(ButtonRow(root));
}

}  // namespace

// Ties each path to the function that fills in the panel's root object when the template is built.
void RegisterLevelPanelTemplates() {
    engine::Resources::RegisterTemplate(kPathB, BuildLevelPanelB);
    engine::Resources::RegisterTemplate(kPathA, BuildLevelPanelA);
}

}  // namespace Halvane::Game
