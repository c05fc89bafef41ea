/*
 * Builds the ornaments out of plain child nodes and hands back the root object of each, so that a
 * panel can move, show or hide the ornament as a whole. The solid parts go through Flat, which
 * paints a plate and takes it out of touch handling; Coin does the same with its own sprite. Chest
 * and Hourglass work out their parts from the size asked for, so they stretch with it.
 */
#include "game/woodblock/wood_panel_parts.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game::WoodPanelParts {

namespace {

// A decoration must not swallow taps, so the plate stops being a raycast target. Dim leaves its
// image alone in this respect, because it is there to catch them.
engine::Image* Flat(engine::GameObject* go, engine::Color color) {
    engine::Image* image = GameUI::Plate(go, color);
    image->raycastTarget = false;
    return image;
}

}  // namespace

engine::GameObject* Dim(engine::GameObject* root, const std::string& name) {
    engine::GameObject* dim = Velorn::UITemplates::StretchedNode(name, root)->gameObject();
    dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    return dim;
}

engine::GameObject* Chest(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 offset) {
    engine::GameObject* chest = GameUI::Node(name, parent, size, offset)->gameObject();
    // The parts are shares of the height measured from the centre: the body covers -0.5 to 0.1 and
    // the lid 0.1 to 0.5, so they meet without a gap. The lock comes last and lies across that
    // seam.
    Flat(GameUI::Node("Body", chest, {size.x, size.y * 0.6f}, {0, -size.y * 0.2f})->gameObject(), kWood);
    Flat(GameUI::Node("Lid", chest, {size.x, size.y * 0.4f}, {0, size.y * 0.3f})->gameObject(), kWoodDark);
    Flat(GameUI::Node("Lock", chest, {size.x * 0.16f, size.y * 0.24f}, {0, 0})->gameObject(), kGold);
    return chest;
}

engine::GameObject* Hourglass(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 offset, int step) {
    engine::GameObject* glass = GameUI::Node(name, parent, size, offset)->gameObject();
    // Drawn on a 120 x 170 grid and scaled to the size asked for.
    const float sx = size.x / 120, sy = size.y / 170;
    // Takes sizes and heights in grid units; every part is centred across the glass, so only y is
    // passed.
    auto part = [&](const char* partName, engine::Vector2 partSize, float y, engine::Color color) {
        Flat(GameUI::Node(partName, glass, {partSize.x * sx, partSize.y * sy}, {0, y * sy})->gameObject(),
             color);
    };
    part("Top", {120, 16}, 77, kWoodDark);
    part("Bottom", {120, 16}, -77, kWoodDark);
    part("Glass", {90, 136}, 0, {0.80f, 0.90f, 0.96f, 0.5f});
    // 56 grid units of sand are shared between the halves. At step 1 each gets 28: the top sand
    // covers 8 to 36 and the bottom sand -64 to -36. Each heap is placed by its lower edge plus
    // half its height, so it shrinks or grows from its floor. Nothing clamps step, so it has to be
    // 0, 1 or 2.
    const float upper = 56.0f * static_cast<float>(2 - step) / 2;
    const float lower = 56.0f - upper;
    // An empty half gets no node at all, so SandTop or SandBottom may be absent from the result.
    if (upper > 0) part("SandTop", {70, upper}, 8 + upper / 2, kSand);
    if (lower > 0) part("SandBottom", {70, lower}, -64 + lower / 2, kSand);
    return glass;
}

engine::GameObject* Coin(const std::string& name, engine::GameObject* parent, float size,
                         engine::Vector2 offset) {
    engine::GameObject* coin = GameUI::Node(name, parent, {size, size}, offset)->gameObject();
    auto* image = coin->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("UI/Common/Circle");
    image->color = kGold;
    image->raycastTarget = false;
    return coin;
}

engine::GameObject* CoinShower(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* shower = Velorn::UITemplates::StretchedNode(name, parent)->gameObject();
    constexpr engine::Vector2 kSpots[] = {{-220, 180}, {-120, 260}, {0, 220},
                                          {140, 270},  {230, 170},  {-60, 320}};
    int n = 0;
    // The counter goes up before use, so the names run from Coin1 to Coin6.
    for (engine::Vector2 spot : kSpots)
        Coin("Coin" + std::to_string(++n), shower, 44, spot);
    shower->SetActive(false);
    return shower;
}

}  // namespace Halvane::Game::WoodPanelParts
