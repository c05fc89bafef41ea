#include "game/levels/smallgames/hand_hint.h"

#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/io/application.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr float kHandSize = 160;
constexpr int kFingerFontSize = 130;
// The finger's tip is near the top of the glyph: the glyph hangs below the hand's point, so that
// the tip is what touches it.
constexpr engine::Vector2 kFingerOffset{-14, -47};
// How far above a point the hand starts its tap.
constexpr float kTapRise = 90;
// The hand's pace in design pixels a second. HandMove times a segment by its length in the world
// over the screen's size; on the small-game canvas a design pixel is a hundredth of a world unit.
constexpr float kPixelsPerSecond = 700;
constexpr float kCanvasUnitsPerPixel = 0.01f;

std::shared_ptr<engine::SkeletonData> HandSkeleton() {
    static const std::shared_ptr<engine::SkeletonData> data = [] {
        auto d = std::make_shared<engine::SkeletonData>("HintHand");
        d->slots = {"hand"};
        d->animations = {{"animation", 0.4f}};
        return d;
    }();
    return data;
}

HandMove* BuildStep(engine::GameObject* canvas, const HandHintStep& step) {
    engine::GameObject* holder = GameUI::Node("Hint_" + step.guideName, canvas, {0, 0})->gameObject();
    engine::GameObject* path = GameUI::Node("Path", holder, {0, 0})->gameObject();
    for (size_t i = 0; i < step.path.size(); ++i)
        GameUI::Node("P" + std::to_string(i), path, {0, 0}, step.path[i]);
    engine::Vector2 start = step.path.empty() ? engine::Vector2{} : step.path.front();
    engine::GameObject* hand = GameUI::Node("Hand", holder, {kHandSize, kHandSize}, start)->gameObject();
    engine::GameObject* look = GameUI::Node("Look", hand, {kHandSize, kHandSize})->gameObject();
    auto* skeleton = look->AddComponent<engine::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    skeleton->skeletonDataAsset = HandSkeleton();
    skeleton->Initialize(true);
    GameUI::Label("Finger", look, "<b>\u261D</b>", kFingerFontSize, {kHandSize, kHandSize}, kFingerOffset,
                  GameUI::kAccent);

    auto* move = hand->AddComponent<HandMove>();
    move->movePos = path->transform();
    move->GuideName = step.guideName;
    move->isNextWithDone = true;
    move->isReClick = true;
    move->m_SkeletonHand = skeleton;
    const float screen = static_cast<float>(engine::Screen::width() + engine::Screen::height());
    move->m_HandMoveSpeed = 10 * kCanvasUnitsPerPixel * kPixelsPerSecond / screen;
    return move;
}

}  // namespace

std::vector<HandMove*> HandHint::Build(engine::GameObject* canvas, const std::vector<HandHintStep>& steps) {
    std::vector<HandMove*> hands;
    for (const HandHintStep& step : steps) {
        HandMove* hand = BuildStep(canvas, step);
        if (!hands.empty()) {
            hands.back()->nextHandMove = hand->gameObject();
            hand->transform()->parent()->gameObject()->SetActive(false);
        }
        hands.push_back(hand);
    }
    return hands;
}

const engine::GameObject* HandHint::ShownVariant(const SmallGameMgrBase& mgr) {
    const int shown = SmallGameMgrBase::VariantToShow(mgr.goList.size());
    return shown < 0 ? nullptr : mgr.goList[static_cast<size_t>(shown)].get();
}

engine::Vector2 HandHint::OverWorld(engine::Vector2 world) {
    return world * WorldParts::kPixelsPerUnit;
}

std::vector<engine::Vector2> HandHint::TapAt(engine::Vector2 canvasPoint) {
    return {canvasPoint + engine::Vector2{0, kTapRise}, canvasPoint};
}

}  // namespace Halvane::Game
