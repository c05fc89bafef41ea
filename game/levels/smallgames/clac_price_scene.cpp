// The scene of the price-sums game: two price tags, the typed total and a keypad of the ten digits
// and a clear key. First prices run from 10 to 49, and no sum passes 60.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/clac_price_manager.h"
#include "game/levels/smallgames/number_btn.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.20f, 0.26f, 0.38f};
constexpr engine::Vector2 kKeySize{170, 110};
// Both steps are 20 more than the key's size in that direction, which is the gap between keys.
constexpr float kKeyStepX = 190;
constexpr float kKeyStepY = 130;
constexpr float kKeypadTop = -60;

// Returns the text, not the plate, so that the manager can write the price into it. It stays empty
// until the manager's Init.
engine::Text* PriceTag(const std::string& name, engine::GameObject* canvas, float x) {
    engine::GameObject* tag = GameUI::Node(name, canvas, {190, 120}, {x, 280})->gameObject();
    GameUI::Plate(tag, GameUI::kAccent)->raycastTarget = false;
    return GameUI::Label("Price", tag, "", 56, {190, 120}, {0, 0}, GameUI::kBackground);
}

// Rows count downwards from kKeypadTop and column 1 is the middle: row 1, column 1 lies at (0,
// -190).
void Key(engine::GameObject* keypad, int number, const std::string& caption, int row, int column) {
    engine::Button* button = GameUI::CaptionButton(
        "Key" + caption, keypad, caption, kKeySize,
        {static_cast<float>(column - 1) * kKeyStepX, kKeypadTop - static_cast<float>(row) * kKeyStepY});
    GameUI::Caption(button)->fontSize = 48;
    // The number is what the key stands for; the caption is only for show, which lets the clear
    // key read "C" while carrying NumberBtn::kClear.
    button->gameObject()->AddComponent<NumberBtn>()->number = number;
}

void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("ClacPrice")->AddComponent<ClacPriceManager>();
    // The ranges depend on each other. The highest first price, 49, leaves 5 to 11 for the second
    // under the limit of 60; a first price of 56 or more would leave nothing to draw from.
    mgr->num_1_min = 10;
    mgr->num_1_max = 50;
    mgr->num_2_min = 5;
    mgr->num_2_max = 50;
    mgr->sumMax = 60;

    // This manager is a plain component and not a SmallGameMgrBase, so the stage is built without
    // handing it over.
    engine::GameObject* canvas = BuildSmallGameStage(kBackdrop).canvas;
    GameUI::Translate(GameUI::Label("Prompt", canvas, "", 40, {680, 100}, {0, 420}, GameUI::kText),
                      "ClacPrice_Prompt");
    mgr->numberAText = PriceTag("PriceA", canvas, -240);
    GameUI::Label("Plus", canvas, "+", 64, {80, 120}, {-95, 280}, GameUI::kText);
    mgr->numberBText = PriceTag("PriceB", canvas, 50);
    GameUI::Label("Equals", canvas, "=", 64, {80, 120}, {195, 280}, GameUI::kText);
    mgr->resultText = GameUI::Label("Result", canvas, "", 64, {150, 120}, {300, 280}, engine::Color::white());

    engine::GameObject* keypad = GameUI::Node("Keypad", canvas, {600, 540})->gameObject();
    // Digits fill rows of three from the top left: 7 gives row 2, column 0, and 9 gives row 2,
    // column 2.
    for (int digit = 1; digit <= 9; ++digit)
        Key(keypad, digit, std::to_string(digit), (digit - 1) / 3, (digit - 1) % 3);
    Key(keypad, NumberBtn::kClear, "C", 3, 0);
    // Zero stands in the middle of the last row, under the 8; the place to its right stays empty.
    Key(keypad, 0, "0", 3, 1);
}

}  // namespace

void RegisterClacPriceScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::ClacPrice)), BuildScene);
}

}  // namespace Halvane::Game
