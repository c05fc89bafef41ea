// The scene of the app-order game: a top row of three cells holding three named app icons, a
// bottom row of three empty cells, the countdown, the prompt and the mask. Every cell takes drops.
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/app_correct_order_manager.h"
#include "game/levels/smallgames/drag.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.86f, 0.91f, 0.88f};
constexpr engine::Color kCell{0.72f, 0.80f, 0.76f};
// Centre to centre: cells 180 wide leave a gap of 40.
constexpr float kCellStep = 220;
constexpr float kTopRowY = 200;
constexpr float kBottomRowY = -250;

struct App {
    const char* icon;
    const char* name;
};
const App kApps[] = {{"app_pebble_post", "Pebble Post"},
                     {"app_moss_maps", "Moss Maps"},
                     {"app_lantern_notes", "Lantern Notes"}};

// Column 1 is the middle one, so columns 0, 1 and 2 stand at x = -220, 0 and 220.
engine::GameObject* Cell(const std::string& name, engine::GameObject* parent, int column, float y) {
    engine::GameObject* cell =
        GameUI::Node(name, parent, {180, 180}, {static_cast<float>(column - 1) * kCellStep, y})->gameObject();
    GameUI::Plate(cell, kCell);
    cell->tag = Drag::kGridTag;
    return cell;
}

// The Image goes on the icon object itself, because the manager looks for it on the cell's first
// child and not any deeper. The caption is a child of the icon and so travels with it.
engine::Image* Icon(engine::GameObject* cell, const App& app) {
    engine::GameObject* go = GameUI::Node(app.name, cell, {140, 140})->gameObject();
    auto* image = go->AddComponent<engine::Image>();
    // The manager compares icons by sprite name, so each app needs a sprite of its own; two apps
    // sharing one would be interchangeable in the winning order.
    image->sprite = engine::Resources::Load<engine::Sprite>(std::string("AppIconTex/") + app.icon);
    GameUI::Label("Name", go, app.name, 26, {200, 40}, {0, -95}, GameUI::kBackground);
    go->AddComponent<DragAPPIcon>();
    return image;
}

// Fills the manager's public fields, which its Start reads; the rows and the icon list must
// therefore be complete before Start runs.
void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("AppOrder")->AddComponent<AppCorrectOrderManager>();
    engine::GameObject* root = BuildSmallGameCanvas(mgr, kBackdrop);
    engine::GameObject* canvas =
        Velorn::UITemplates::StretchedNode(DragAPPIcon::kCanvasName, root)->gameObject();
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kBackground),
                      "AppOrder_Prompt");
    // The first text comes from the manager's own countdown length, here "3". A different length
    // has to be set before this line to show from the beginning.
    mgr->m_CountDownText = GameUI::Label("CountDown", canvas, std::to_string(mgr->m_CountDownTime), 80,
                                         {160, 120}, {0, 330}, GameUI::kDeep);
    // The column is also the index in TopGrid, imgList and kApps, so the order of kApps is the
    // order the player has to restore.
    for (int column = 0; column < 3; ++column) {
        engine::GameObject* top = Cell("Top" + std::to_string(column), canvas, column, kTopRowY);
        mgr->TopGrid.emplace_back(top);
        mgr->imgList.emplace_back(Icon(top, kApps[column]));
    }
    // The manager deals the icons to bottom cells 0 to 2 and skips an index that has no cell,
    // which would leave that icon in the top row.
    for (int column = 0; column < 3; ++column)
        mgr->BottomGrid.emplace_back(Cell("Bottom" + std::to_string(column), canvas, column, kBottomRowY));
    // Added after both rows, and fully transparent, so the icons can be seen through it. It is
    // active from the start, and ShowCountDown switches it off.
    engine::GameObject* mask = Velorn::UITemplates::StretchedNode("Mask", canvas)->gameObject();
    mask->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
    mgr->m_MaskImg = mask;
}

}  // namespace

void RegisterAppOrderScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::AppOrder)), BuildScene);
}

}  // namespace Halvane::Game
