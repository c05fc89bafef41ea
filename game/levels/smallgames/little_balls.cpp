/*
 * Places a sorting ball in its bottle and animates it out of one and into another. Positions come
 * from two helpers, one for the slot and one for the point above the mouth, both measured in the
 * bottle's own space. The slot depends on the bottle's child count, so the ball has to be parented
 * before it is asked for.
 */
#include "game/levels/smallgames/little_balls.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/smallgames/balls_mgr.h"

namespace Halvane::Game {
namespace {

constexpr engine::Vector3 kStretched{0.7f, 2, 1};
constexpr float kStretchSeconds = 0.1f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void LittleBalls::Init(BallType type, engine::RectTransform* parent) {
    rect = engine::AsRectTransform(gameObject());
    ballType = type;
    auto* image = GetComponent<engine::Image>();
    // A type other than blue or red gets an index past the end, so the image keeps its present
    // sprite.
    const size_t picture = type == BallType::Blue ? 0 : type == BallType::Red ? 1 : sprites.size();
    if (image && picture < sprites.size()) image->sprite = sprites[picture];
    // The colour's initial as well, for whoever cannot tell the colours apart.
    if (engine::GameObject* mark = gameObject()->FindChild("Mark")) {
        if (auto* text = mark->GetComponent<engine::Text>())
            text->text = std::string(1, "-RGYB"[static_cast<int>(type) % 5]);
    }
    UpdateInitPos(parent);
}

void LittleBalls::UpdateInitPos(engine::RectTransform* parentRT) {
    if (rect) rect->anchoredPosition(GetCurrentBottleInPos(parentRT));
}

engine::Vector2 LittleBalls::GetCurrentBottleInPos(engine::RectTransform* parentRT) const {
    const float h = rect ? rect->rect().height : 0;
    // The count includes this ball. With a height of 60 and a bottom space of 10, the third child
    // sits at 10 + 60 * 2 + 30 = 160.
    const int n = parentRT ? parentRT->childCount() : 1;
    return {0, BottleBottomSpaceHeight + h * static_cast<float>(n - 1) + h / 2};
}

engine::Vector2 LittleBalls::GetCurrentBottleTopPos(engine::RectTransform* parentRT) const {
    const float h = rect ? rect->rect().height : 0;
    // Half a ball above the rim: a bottle 300 high and a ball 60 high give 330.
    return {0, (parentRT ? parentRT->rect().height : 0) + h / 2};
}

void LittleBalls::MoveUp2(engine::RectTransform* parentRT) {
    if (!rect) return;
    auto sequence = engine::tween::NewSequence();
    sequence->Append(engine::tween::Scale(transform(), kStretched, kStretchSeconds)
                         ->SetEase(engine::tween::Ease::OutQuad));
    sequence->Join(engine::tween::AnchorPos(rect.get(), GetCurrentBottleTopPos(parentRT), kMoveSeconds)
                       ->SetEase(engine::tween::Ease::InQuad));
    // The stretch ends at 0.1 s and the lift at 0.2 s; only then does the ball regain its shape,
    // until 0.4 s.
    sequence->Insert(
        kMoveSeconds,
        engine::tween::Scale(transform(), 1.0f, kSettleSeconds)->SetEase(engine::tween::Ease::InOutBack));
    sequence->SetTarget(this);
}

void LittleBalls::MoveDown2(engine::RectTransform* parentRT) {
    if (!rect || !parentRT) return;
    // Reparenting comes first so that the slot computed below counts this ball.
    transform()->SetParent(parentRT, true);
    const engine::Vector2 top = GetCurrentBottleTopPos(parentRT), in = GetCurrentBottleInPos(parentRT);
    auto sequence = engine::tween::NewSequence();
    sequence->Append(
        engine::tween::AnchorPos(rect.get(), top, kMoveSeconds)->SetEase(engine::tween::Ease::OutQuad));
    sequence->Append(engine::tween::Scale(transform(), kStretched, kStretchSeconds)
                         ->SetEase(engine::tween::Ease::OutQuad));
    sequence->Join(
        engine::tween::AnchorPos(rect.get(), in, kMoveSeconds)->SetEase(engine::tween::Ease::InQuad));
    // The drop runs from 0.2 s to 0.4 s, and the shape starts to return at 0.3 s, while the ball
    // is still falling.
    sequence->Insert(
        kMoveSeconds + kStretchSeconds,
        engine::tween::Scale(transform(), 1.0f, kSettleSeconds)->SetEase(engine::tween::Ease::InOutBack));
    // The bottles are checked at 0.5 s, once the ball has landed and settled.
    sequence->OnComplete(engine::Delegate<void()>::Guarded(this, [] { BallsMgr::S()->CheckAllBottle(); }));
    sequence->SetTarget(this);
}

}  // namespace Halvane::Game
