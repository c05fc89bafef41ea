// The scene of the guess-the-app-name game: the icon on a plate, the "passed" mark over it and the
// two answer buttons. The second variant asks only about the first five apps of the table.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/guess_app_name_manager.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.93f, 0.89f, 0.82f};
constexpr engine::Color kPassGreen{0.30f, 0.72f, 0.42f};

// Both answers are styled here, so they differ only in name and offset and nothing in their look
// tells which one is right.
engine::Button* AnswerButton(const std::string& name, engine::GameObject* canvas, engine::Vector2 offset) {
    engine::Button* button = GameUI::CaptionButton(name, canvas, "", {520, 110}, offset);
    button->GetComponent<engine::Image>()->color = GameUI::kDeep;
    GameUI::Caption(button)->color = engine::Color::white();
    GameUI::Caption(button)->fontSize = 40;
    return button;
}

// The manager comes first because the canvas is built with it; the parts made afterwards are
// handed to it through its public references.
void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("GuessAppName")->AddComponent<GuessAppNameManager>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, kBackdrop);

    engine::GameObject* plate = GameUI::Node("IconPlate", canvas, {300, 300}, {0, 220})->gameObject();
    GameUI::Plate(plate, engine::Color::white())->raycastTarget = false;
    auto* icon = GameUI::Node("AppIcon", plate, {256, 256})->gameObject()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    mgr->m_AppIconImg = icon;

    // Measured from the canvas's centre, the plate covers x -150 to 150 and y 70 to 370, and this
    // mark x 40 to 180 and y 260 to 400: it overlaps the plate's upper right corner and sticks out
    // 30 beyond both edges.
    engine::GameObject* pass = GameUI::Node("Pass", canvas, {140, 140}, {110, 330})->gameObject();
    GameUI::Plate(pass, kPassGreen)->raycastTarget = false;
    GameUI::Label("Mark", pass, "\u2714", 84, {140, 140}, {0, 0}, engine::Color::white());
    mgr->passImag = pass->GetComponent<engine::Image>();
    pass->SetActive(false);

    // At a height of 110 the first button covers y -115 to -5 and the second -255 to -145, which
    // leaves a gap of 30.
    engine::Button* first = AnswerButton("FirstAnswer", canvas, {0, -60});
    engine::Button* second = AnswerButton("SecondAnswer", canvas, {0, -200});
    mgr->m_FirstBtn = first;
    mgr->m_FirstBtnText = GameUI::Caption(first);
    mgr->m_SecondBtn = second;
    mgr->m_SecondBtnText = GameUI::Caption(second);
    mgr->DeterminedAppName = {{1, {0, 1, 2, 3, 4}}};
}

}  // namespace

void RegisterGuessAppNameScene() {
    // The scene is registered under the enumerator's own name, so renaming the enumerator changes
    // the name the scene is found by.
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::GuessAppName)), BuildScene);
}

}  // namespace Halvane::Game
