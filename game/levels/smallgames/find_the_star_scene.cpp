// The scene of the stand-in small game: its own camera and canvas under the small-game panel, a
// prompt, and two variants of the row of symbols.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/find_the_star_mgr.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr const char* kStar = "\u2605";
constexpr engine::Color kSky{0.85f, 0.90f, 0.97f};

// One row's layout: `spacing` runs from centre to centre and `size` is the side of a square
// button, so `spacing` has to be the larger for the buttons not to overlap.
struct Variant {
    std::vector<const char*> symbols;
    float spacing;
    float size;
};

// The rows measure 2 * 200 + 160 = 560 and 3 * 170 + 140 = 650 units, both within the 700 of the
// row's node. A further symbol needs a tighter spacing.
const Variant kVariants[] = {
    {{"\u263E", kStar, "\u2600"}, 200, 160},
    {{"\u2601", "\u2600", "\u263E", kStar}, 170, 140},
};

engine::GameObject* BuildVariant(FindTheStarMgr* mgr, engine::GameObject* canvas, const Variant& variant,
                                 int number) {
    engine::GameObject* row =
        GameUI::Node("Variant" + std::to_string(number), canvas, {700, 200}, {0, -60})->gameObject();
    // Centres the row on 0: four symbols at 170 start at -255 and go on at -85, 85 and 255. The
    // list must not be empty, as the unsigned size less one would wrap round.
    const float first = -variant.spacing * static_cast<float>(variant.symbols.size() - 1) / 2;
    for (size_t i = 0; i < variant.symbols.size(); ++i) {
        // Compares the characters, since equal literals need not share an address.
        const bool isStar = std::string(variant.symbols[i]) == kStar;
        engine::Button* button = GameUI::CaptionButton("Symbol" + std::to_string(i), row, variant.symbols[i],
                                                       {variant.size, variant.size},
                                                       {first + variant.spacing * static_cast<float>(i), 0});
        GameUI::Caption(button)->fontSize = 84;
        // The answer is fixed in each button's handler when it is built, so the order of the
        // symbols may change freely as long as the star is among them.
        button->onClick +=
            engine::Delegate<void()>::Guarded(mgr, [mgr, isStar] { mgr->OnSymbolTap(isStar); });
    }
    return row;
}

void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("FindTheStar")->AddComponent<FindTheStarMgr>();
    engine::GameObject* canvasObject = BuildSmallGameCanvas(mgr, kSky);
    mgr->m_PromptText =
        GameUI::Label("Prompt", canvasObject, Velorn::TDLanguageTable::Get("FindTheStar_Prompt"), 48,
                      {680, 120}, {0, 240}, GameUI::kBackground);
    // Counts from 0 in step with goList, so the number in a row's name is also its index there.
    int number = 0;
    for (const Variant& variant : kVariants)
        mgr->goList.emplace_back(BuildVariant(mgr, canvasObject, variant, number++));
}

}  // namespace

void RegisterStandInSmallGameScenes() {
    for (const Velorn::EnumMember& member : EnumMembers(SceneNameStruct{})) {
        std::string name(member.name);
        if (!engine::SceneManager::IsRegistered(name)) RegisterStandInSmallGameScene(name);
    }
}

// The same builder serves every name; nothing in it depends on which one was loaded.
void RegisterStandInSmallGameScene(const std::string& name) {
    engine::SceneManager::RegisterScene(name, BuildScene);
}

}  // namespace Halvane::Game
