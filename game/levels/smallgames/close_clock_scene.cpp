// The scene of the close-the-clock game: the counter of taps left, the prompt, the clock with its
// hand hint, the two markers of the clock's area and the layer its tap effects appear on. The hint
// is up only on a device where no clock was ever tapped.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/clock.h"
#include "game/levels/smallgames/close_clock_manager.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.97f, 0.92f, 0.80f};
constexpr engine::Color kClockRed{0.86f, 0.30f, 0.27f};

void BuildEffect(engine::GameObject* root) {
    engine::RectTransform* rect = root->AddComponent<engine::RectTransform>();
    rect->sizeDelta({160, 160});
    GameUI::Label("Burst", root, "\u2739", 120, {160, 160}, {0, 0}, GameUI::kAccent);
}

void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("CloseClock")->AddComponent<CloseClockManager>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, kBackdrop);
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kBackground),
                      "CloseClock_Prompt");
    mgr->m_RemainCountText = GameUI::Label("Remain", canvas, "", 72, {200, 110}, {0, 320}, kClockRed);

    engine::RectTransform* leftBottom = GameUI::Node("AreaLeftBottom", canvas, {0, 0}, {-240, -420});
    engine::RectTransform* rightTop = GameUI::Node("AreaRightTop", canvas, {0, 0}, {240, 220});
    engine::GameObject* effects = GameUI::Node("Effects", canvas, {0, 0})->gameObject();

    engine::GameObject* clockObject = GameUI::Node("Clock", canvas, {170, 170}, {0, -60})->gameObject();
    GameUI::Plate(clockObject, kClockRed);
    GameUI::Label("Face", clockObject, "\u23F0", 110, {170, 170}, {0, 0}, engine::Color::white());
    // A button as well, so that the clock reacts to a press and the console numbers it.
    clockObject->AddComponent<engine::Button>();
    auto* clock = clockObject->AddComponent<Clock>();
    clock->leftBottomImg = leftBottom;
    clock->rightTopImg = rightTop;
    clock->ClockFXParent = effects;
    clock->ClockFX = engine::GameObject::Instantiate("ClockFX", BuildEffect, effects, false);
    engine::GameObject* hand =
        GameUI::Label("Hand", clockObject, "\u261D", 90, {120, 120}, {70, -110}, GameUI::kBackground)
            ->gameObject();
    hand->SetActive(!Clock::EverTapped());
    clock->HandMoveSkeletonImg = hand;
}

}  // namespace

void RegisterCloseClockScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::CloseClock)), BuildScene);
}

}  // namespace Halvane::Game
