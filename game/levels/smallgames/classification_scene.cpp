// The scene of the classification game: four rows of four cells (one row more than the icons
// fill), and three kinds of four app icons, each kind marked with its own symbol as well.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/classification_manager.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.90f, 0.87f, 0.93f};
constexpr engine::Color kCell{0.78f, 0.74f, 0.84f};
constexpr int kRows = 4;
// Tied to the manager's ImgIndex, which has three entries: icons of a fourth kind would get no
// sprite.
constexpr int kKinds = 3;
// Serves both directions: rows stand at y = 260, 100, -60 and -220, and the 140-wide cells in a
// row have gaps of 20.
constexpr float kStep = 160;
constexpr float kTopRowY = 260;
// One mark for each kind; raising kKinds without adding a mark would leave a null string for the
// label.
const char* const kKindMarks[kKinds] = {"\u25CF", "\u25B2", "\u25A0"};

void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("Classification")->AddComponent<ClassificationManager>();
    engine::GameObject* root = BuildSmallGameCanvas(mgr, kBackdrop);
    engine::GameObject* canvas =
        Velorn::UITemplates::StretchedNode(DragAPPIcon::kCanvasName, root)->gameObject();
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kBackground),
                      "Classification_Prompt");
    for (int r = 0; r < kRows; ++r) {
        engine::GameObject* row = GameUI::Node("Row" + std::to_string(r), canvas, {640, 150},
                                               {0, kTopRowY - static_cast<float>(r) * kStep})
                                      ->gameObject();
        auto* group = row->AddComponent<GroupManager>();
        // The manager's Init takes every child of a row for a cell, so nothing but cells may be
        // put directly under it.
        for (int c = 0; c < GroupManager::kRowLength; ++c) {
            engine::GameObject* cell = GameUI::Node("Cell" + std::to_string(c), row, {140, 140},
                                                    {(static_cast<float>(c) - 1.5f) * kStep, 0})
                                           ->gameObject();
            GameUI::Plate(cell, kCell);
            cell->tag = Drag::kGridTag;
            group->gridList.emplace_back(cell);
        }
        mgr->groupManager.emplace_back(group);
    }
    for (int k = 0; k < kKinds; ++k) {
        // A holder without size that only groups the icons until the manager deals them out. The
        // icons must be its direct children, since RandomIcon looks no deeper.
        engine::GameObject* kind = GameUI::Node("Kind" + std::to_string(k), canvas, {0, 0})->gameObject();
        mgr->iconGroups.emplace_back(kind);
        for (int i = 0; i < GroupManager::kRowLength; ++i) {
            engine::GameObject* icon =
                GameUI::Node("App" + std::to_string(k), kind, {110, 110})->gameObject();
            // Left without a sprite here; the manager's RandomIcon sets it once the apps are
            // drawn.
            icon->AddComponent<engine::Image>();
            GameUI::Label("Mark", icon, kKindMarks[k], 30, {40, 40}, {45, -45}, GameUI::kBackground);
            // The order in this list does not matter for the layout, as each icon gets a random
            // cell.
            mgr->appIconList.emplace_back(icon->AddComponent<DragAPPIcon>());
        }
    }
}

}  // namespace

void RegisterClassificationScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::Classification)), BuildScene);
}

}  // namespace Halvane::Game
