// The HUD on the 750 x 1334 reference screen: scores and coins at the top, the hourglass and the
// chest below them, the prop buttons above the board, the store and back buttons in the corners,
// the piece slots at the bottom, and the tutorial overlay (anchors, bubble, hand, mask) on top.
#include "game/woodblock/wood_main_panel_template.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/woodblock/wood_main_panel.h"
#include "game/woodblock/wood_panel_parts.h"

namespace Halvane::Game {

namespace {

using engine::GameObject;
using engine::Vector2;

// Above the board, under the panels of the panel manager.
constexpr int kCanvasOrder = -1;
// Badges, slot homes and tutorial anchors below are placed from these constants too, so changing
// one moves everything tied to it. The buttons' own x values are literals and have to be kept in
// step by hand.
constexpr Vector2 kPropButton{150, 84};
constexpr float kPropRowY = -330;
constexpr float kSlotY = -520;
constexpr float kSlotX = 240;

// Offsets count from the centre of the parent, with y going up. On the 1334 high screen the top
// edge is at 667, so the score at y 610 sits 57 below it.
GameObject* NodeAt(const std::string& name, GameObject* parent, Vector2 size, Vector2 offset) {
    return GameUI::Node(name, parent, size, offset)->gameObject();
}

engine::Text* SmallLabel(const std::string& name, GameObject* parent, const std::string& text, Vector2 offset,
                         int fontSize = 28) {
    return GameUI::Label(name, parent, text, fontSize, {200, 44}, offset, GameUI::kText);
}

// Alpha runs from 0, clear, to 1, solid black; the mask's 0.6 lets 40 percent of what lies under
// it show through.
engine::Image* Dark(GameObject* go, float alpha) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = {0, 0, 0, alpha};
    return image;
}

// B has to offer m_UseButton, m_CancelBtn, m_PopCount and m_AddBtn, since the three props share
// this one layout and differ only in type, caption and x.
template <class B>
B* PropButton(GameObject* group, const std::string& name, const std::string& caption, float x) {
    GameObject* root = NodeAt(name, group, kPropButton, {x, kPropRowY});
    auto* button = root->AddComponent<B>();
    button->m_UseButton = GameUI::CaptionButton("Use", root, caption, kPropButton, {0, 0});
    engine::Button* cancel = GameUI::CaptionButton("Cancel", root, "Cancel", kPropButton, {0, 0});
    // Use and Cancel have the same size and place, so only one may show at a time; the button
    // starts in its Use state.
    cancel->gameObject()->SetActive(false);
    button->m_CancelBtn = cancel;
    button->m_PopCount = SmallLabel("Count", root, "0", {0, -62});
    // The get-more badge while none is left, the count's plate while some are.
    GameObject* getMore = NodeAt("GetMore", root, {40, 40}, {62, 34});
    GameUI::Label("Plus", getMore, "+", 30, {40, 40}, {0, 0}, GameUI::kAccent);
    GameObject* owned = NodeAt("Owned", root, {40, 40}, {62, 34});
    // The order counts: index 0 is the get-more badge and index 1 the plate. Both stand on the
    // same spot and are left active here.
    button->m_AddBtn = {getMore, owned};
    return button;
}

std::shared_ptr<engine::SkeletonData> HandAnimations() {
    auto data = std::make_shared<engine::SkeletonData>("GuidHand");
    // The animation names are the keys the panel passes when it plays the hand, so they must stay
    // the same on both sides.
    data->slots = {"hand"};
    // "1" the slide, "2" the tap.
    data->animations = {{"1", 1.2f}, {"2", 0.6f}};
    return data;
}

void BuildTop(WoodMainPanel* hud, GameObject* canvas) {
    hud->m_BackBtn = GameUI::CaptionButton("Back", canvas, "Back", {150, 70}, {-290, 610});
    hud->m_ScoreTxt[0] = GameUI::Label("Score", canvas, "0", 64, {300, 90}, {0, 610}, GameUI::kAccent);
    hud->m_StoreBtn = GameUI::CaptionButton("Store", canvas, "Store", {150, 70}, {290, 610});
    SmallLabel("BestCaption", canvas, "best", {-200, 545}, 24);
    hud->m_ScoreTxt[1] = SmallLabel("BestScore", canvas, "0", {-100, 545});
    SmallLabel("CoinCaption", canvas, "coins", {100, 545}, 24);
    hud->m_TreasureText = SmallLabel("Coins", canvas, "0", {200, 545});
    // Built in every case: isCheat is not looked at here.
    hud->m_CheatBtn = GameUI::CaptionButton("Cheat", canvas, "Editor", {150, 60}, {0, -620});
}

// Group 1 of the tutorial: the hourglass and the chest, each with its picture, since the tutorial
// lifts them above its mask to talk about them.
void BuildHourglassAndChest(WoodMainPanel* hud, GameObject* group) {
    // Centred at -105, the bar spans x -300 to 90. Its picture reaches left to -356, near the
    // screen edge at -375, and the chest plate begins at 130, so there is little room to widen it.
    constexpr float kBarWidth = 390;
    GameObject* hourglass = NodeAt("Hourglass", group, {kBarWidth, 40}, {-105, 470});
    GameUI::Plate(hourglass, GameUI::kDeep)->raycastTarget = false;
    auto* slider = hourglass->AddComponent<engine::Slider>();
    // The slider only displays progress. Players must not be able to drag it, as its value comes
    // from the score.
    slider->interactable(false);
    engine::RectTransform* fillRect = Velorn::UITemplates::StretchedNode("Fill", hourglass);
    fillRect->gameObject()->AddComponent<engine::Image>()->color = GameUI::kAccent;
    slider->fillRect = fillRect;
    hud->m_HourglassSlider = slider;
    WoodPanelParts::Hourglass("HourglassPicture", hourglass, {44, 62}, {-kBarWidth / 2 - 34, 0}, 1);
    for (int k = 0; k < 3; ++k) {
        // Marker k stands where the sand of step k fills the bar up to.
        const float x = -kBarWidth / 2 + kBarWidth * static_cast<float>(k + 1) / 3;
        // With a width of 390 each step is 130 long, so the markers fall at x -65, 65 and 195, the
        // last one on the right end of the bar.
        GameObject* marker = NodeAt("Sand" + std::to_string(k), hourglass, {40, 40}, {x, 0});
        auto* toggle = marker->AddComponent<engine::Toggle>();
        toggle->interactable(false);
        hud->m_SandToggles[static_cast<size_t>(k)] = toggle;
        // The texts of marker k are stored side by side at 2k and 2k + 1, so marker 1 owns entries
        // 2 and 3. Both need the same string, or the second, shifted 2 right and 2 down, no longer
        // reads as a shadow.
        hud->m_SandTxt[static_cast<size_t>(2 * k)] = SmallLabel("Mark", marker, "", {0, -36}, 22);
        hud->m_SandTxt[static_cast<size_t>(2 * k + 1)] = SmallLabel("MarkShadow", marker, "", {2, -38}, 22);
        hud->m_SandTxt[static_cast<size_t>(2 * k + 1)]->color = GameUI::kDeep;
        GameObject* fx = NodeAt("Fx" + std::to_string(k), marker, {60, 60}, {0, 0});
        fx->SetActive(false);
        hud->m_Fxs[static_cast<size_t>(k)] = fx;
    }
    GameObject* chestRoot = NodeAt("Chest", group, {220, 80}, {240, 470});
    // Unlike the hourglass plate, this one keeps its raycast setting, because it is the surface of
    // the button added to the same object below.
    GameUI::Plate(chestRoot, GameUI::kDeep);
    WoodPanelParts::Chest("ChestPicture", chestRoot, {64, 50}, {-66, 0});
    auto* chest = chestRoot->AddComponent<MainChestBtn>();
    chest->m_ChestBtn = chestRoot->AddComponent<engine::Button>();
    // Minutes come first and seconds second; code that writes the countdown relies on this order.
    chest->m_TimeText = {GameUI::Label("Minutes", chestRoot, "00", 28, {56, 44}, {14, 0}, GameUI::kText),
                         GameUI::Label("Seconds", chestRoot, "00", 28, {56, 44}, {62, 0}, GameUI::kText)};
    hud->m_MainChestBtn = chest;
}

// Group 0 of the tutorial: the prop buttons.
void BuildProps(WoodMainPanel* hud, GameObject* group) {
    hud->m_MainBombBtn = PropButton<MainBombBtn>(group, "BombButton", "Bomb", -200);
    hud->m_MainRotateBtn = PropButton<MainRotatorBtn>(group, "RotateButton", "Rotate", 0);
    hud->m_MainClearBtn = PropButton<MainClearerBtn>(group, "ClearButton", "Clear", 200);
    for (int k = 0; k < 3; ++k) {
        // The badges sit up and to the right of the slots, at x -150, 90 and 330 and y -430. They
        // belong to the rotate button, which must therefore exist before this loop, but hang on
        // the group so that their offsets are in screen coordinates.
        GameObject* badge = NodeAt("RotateBadge" + std::to_string(k), group, {48, 48},
                                   {kSlotX * static_cast<float>(k - 1) + 90, kSlotY + 90});
        GameUI::Label("Turn", badge, "@", 32, {48, 48}, {0, 0}, GameUI::kAccent);
        hud->m_MainRotateBtn->m_RatateImages[static_cast<size_t>(k)] = badge;
    }
}

// A floating text is copied at each drop, so it is made from a template.
engine::Text* FloatingText(const std::string& name, GameObject* canvas, float y, engine::Color color,
                           bool withGroup) {
    // The lambda captures by value, so it holds no reference to this call's arguments should the
    // template run it again later.
    GameObject* go = GameObject::Instantiate(
        name,
        [y, color, withGroup](GameObject* root) {
            engine::RectTransform* rect = Velorn::UITemplates::StretchRoot(root);
            // Bringing both anchors to the centre undoes the stretch. Only then is sizeDelta the
            // real size, 300 by 70; with stretched anchors it would be added to the parent's size.
            rect->anchorMin({0.5f, 0.5f});
            rect->anchorMax({0.5f, 0.5f});
            rect->sizeDelta({300, 70});
            rect->anchoredPosition({0, y});
            auto* text = root->AddComponent<engine::Text>();
            text->fontSize = 48;
            text->color = color;
            text->alignment = engine::TextAnchor::MiddleCenter;
            text->raycastTarget = false;
            // Only the lines text gets a group. The fadeGroup flag of FloatText has to match,
            // since a copy of the points text has no group to fade.
            if (withGroup) root->AddComponent<engine::CanvasGroup>();
        },
        canvas, false);
    return go->GetComponent<engine::Text>();
}

void BuildFloatingTexts(WoodMainPanel* hud, GameObject* canvas) {
    // At y 60 and 160 the two texts, each 70 high, start 30 apart, so they do not overlap when one
    // move shows both.
    hud->m_WorldsOn = {FloatingText("PointsGained", canvas, 60, GameUI::kAccent, false),
                       FloatingText("LinesCleared", canvas, 160, GameUI::kText, true)};
}

void BuildSlotHomes(WoodMainPanel* hud, GameObject* canvas) {
    for (int k = 0; k < 3; ++k) {
        // The homes carry no graphic and serve only as positions, at x -240, 0 and 240.
        GameObject* home = NodeAt("PuzzleHome" + std::to_string(k), canvas, {10, 10},
                                  {kSlotX * static_cast<float>(k - 1), kSlotY});
        hud->m_PuzzleHomes[static_cast<size_t>(k)] = home->transform();
    }
}

// The tutorial's anchors: the slides start on a slot and end on the board, the taps fall on the
// prop buttons and on what they act on, the bubble stands over the board or over the chest.
void BuildTutorial(WoodMainPanel* hud, GameObject* canvas) {
    GameObject* anchors = NodeAt("GuidRoad", canvas, {0, 0}, {0, 0});
    // The names are lookup keys for the panel. Anchors "20" and "30" repeat the x of the bomb and
    // rotate buttons, -200 and 0, as plain numbers: move a button and its anchor must follow.
    const std::pair<const char*, Vector2> spots[] = {
        {"00S", {-kSlotX, kSlotY}}, {"00E", {-90, -120}},     {"10S", {0, kSlotY}},      {"10E", {0, -250}},
        {"10T", {0, 250}},          {"20T", {0, 330}},        {"20", {-200, kPropRowY}}, {"21", {0, kSlotY}},
        {"30", {0, kPropRowY}},     {"31", {kSlotX, kSlotY}}, {"32S", {kSlotX, kSlotY}}, {"32E", {60, -60}},
    };
    for (const auto& [name, at] : spots)
        NodeAt(name, anchors, {10, 10}, at);
    // Only the holder is handed over; the name map M_GuidRoadDic is not filled here.
    hud->m_Parent = anchors->transform();

    // Siblings made later draw on top, so the mask covers the HUD built before it while the bubble
    // and the hand, made after it, stay bright.
    GameObject* mask = Velorn::UITemplates::StretchedNode("GuidMask", canvas)->gameObject();
    Dark(mask, 0.6f);
    mask->SetActive(false);
    hud->m_GuidMask = mask->transform();

    GameObject* bubble = NodeAt("GuidBubble", canvas, {560, 110}, {0, 250});
    GameUI::Plate(bubble, GameUI::kDeep)->raycastTarget = false;
    hud->m_GuidText = GameUI::Label("GuidText", bubble, "", 30, {530, 100}, {0, 0}, GameUI::kText);
    bubble->SetActive(false);
    hud->m_GuidImage = engine::AsRectTransform(bubble);

    GameObject* hand = engine::GameObject::CreateWith<engine::RectTransform>("GuidHand", canvas);
    engine::AsRectTransform(hand)->sizeDelta({60, 60});
    auto* skeleton = hand->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = HandAnimations();
    skeleton->raycastTarget = false;
    // The data asset has to be set before this call, which builds the skeleton from it.
    skeleton->Initialize(true);
    hand->SetActive(false);
    hud->m_GuidHand = skeleton;
}

}  // namespace

// The camera is an object of its own, not a child of the canvas, and the returned panel refers to
// it through m_UICamera.
WoodMainPanel* BuildWoodMainPanel() {
    GameObject* cameraObject = GameObject::Create("WoodHudCamera");
    cameraObject->transform()->localPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::UICamera>();
    // Half the reference height of 1334, divided by 100.
    camera->orthographicSize = 6.67f;

    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("WoodMainPanel");
    auto* root = canvas->AddComponent<engine::Canvas>();
    root->renderMode = engine::RenderMode::ScreenSpaceCamera;
    root->worldCamera = camera;
    root->sortingOrder(kCanvasOrder);
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    // The component goes on first and the builders fill its fields afterwards, so nothing that
    // runs while it is being added may read them.
    auto* hud = canvas->AddComponent<WoodMainPanel>();
    hud->m_UICamera = camera;
    BuildTop(hud, canvas);
    // The groups have no size and sit at the centre, so their children use the same coordinates as
    // the canvas's own. Everything a tutorial step lifts together must be inside one group.
    GameObject* props = NodeAt("GuidGroup0", canvas, {0, 0}, {0, 0});
    GameObject* chestAndHourglass = NodeAt("GuidGroup1", canvas, {0, 0}, {0, 0});
    hud->m_GuidObject = {props, chestAndHourglass};
    BuildProps(hud, props);
    BuildHourglassAndChest(hud, chestAndHourglass);
    BuildFloatingTexts(hud, canvas);
    BuildSlotHomes(hud, canvas);
    BuildTutorial(hud, canvas);

    // Made last so that it lies over everything, the tutorial included, and left active so that it
    // shows from the start.
    GameObject* cover = Velorn::UITemplates::StretchedNode("LoadImg", canvas)->gameObject();
    cover->AddComponent<engine::Image>()->color = GameUI::kBackground;
    GameUI::Label("Loading", cover, "...", 48, {300, 80}, {0, 0}, GameUI::kText);
    hud->m_LoadImg = cover;
    return hud;
}

}  // namespace Halvane::Game
