/*
 * Runs one bottle as a stack of balls whose back is the top. OnTap lifts a ball or takes one in,
 * depending on BallsMgr's SelectedBall, which all bottles share, so a ball lifted here can be
 * dropped into another bottle. CheckBottle, called through BallsMgr::CheckAllBottle, closes a
 * sorted bottle and makes it sink.
 */
#include "game/levels/smallgames/bottle.h"

#include <algorithm>

#include "engine/tween/shortcuts.h"
#include "game/levels/smallgames/balls_mgr.h"

namespace Halvane::Game {
namespace {

constexpr float kSinkDelaySeconds = 0.5f;
constexpr float kSinkSeconds = 0.3f;

}  // namespace

void Bottle::Init(const BottleData& bottleData, const engine::TemplateBuilder& ballPre) {
    rect = engine::AsRectTransform(gameObject());
    button = GetComponent<engine::Button>();
    isFull = false;
    m_MaxBallNum = 4;
    if (button) button->onClick += engine::Delegate<void()>::Guarded(this, [this] { OnTap(); });
    // Balls are pushed from the bottom up, so {Red, Empty, Blue} gives a stack of two with Blue on
    // top.
    for (BallType type : bottleData.Balls) {
        if (type == BallType::Empty) continue;
        engine::GameObject* ball = engine::GameObject::Instantiate("Ball", ballPre, gameObject());
        auto* little = ball->GetComponent<LittleBalls>();
        if (!little) continue;
        ballsStack.emplace_back(little);
        little->Init(type, rect.get());
    }
}

void Bottle::OnTap() {
    if (isFull) {
        Shake();
        return;
    }
    if (!BallsMgr::S()->SelectedBall)
        TakeOutBall();
    else
        TakeInBall();
}

void Bottle::TakeOutBall() {
    if (ballsStack.empty()) {
        Shake();
        return;
    }
    engine::Ref<LittleBalls> ball = ballsStack.back();
    ballsStack.pop_back();
    BallsMgr::S()->SelectedBall = ball;
    if (ball) ball->MoveUp2(rect.get());
}

void Bottle::TakeInBall() {
    // Only room counts here, not colour. A refusal comes before SelectedBall is cleared, so the
    // ball stays lifted and can go elsewhere.
    if (static_cast<int>(ballsStack.size()) >= m_MaxBallNum) {
        Shake();
        return;
    }
    engine::Ref<LittleBalls> ball = BallsMgr::S()->SelectedBall;
    ballsStack.push_back(ball);
    BallsMgr::S()->SelectedBall = nullptr;
    if (ball) ball->MoveDown2(rect.get());
}

void Bottle::CheckBottle() {
    // The isFull test keeps a closed bottle from sinking again at each later check.
    if (static_cast<int>(ballsStack.size()) != m_MaxBallNum || isFull) return;
    const BallType first = ballsStack.front() ? ballsStack.front()->ballType : BallType::Empty;
    if (!std::all_of(ballsStack.begin(), ballsStack.end(),
                     [first](const engine::Ref<LittleBalls>& b) { return b && b->ballType == first; }))
        return;
    isFull = true;
    engine::Transform* t = transform();
    const engine::Transform* parent = t->parent();
    const engine::Transform* grand = parent ? parent->parent() : nullptr;
    const float scale = grand ? grand->localScale().x : 1;
    // A fifth of the height, scaled by the grandparent because the tween moves the world position:
    // height 300 at scale 0.5 sinks by 30.
    const float drop = (rect ? rect->rect().height : 0) / 5 * scale;
    const engine::Vector3 at = t->position();
    engine::tween::Move(t, {at.x, at.y - drop, at.z}, kSinkSeconds)
        ->SetEase(engine::tween::Ease::InOutBack)
        ->SetDelay(kSinkDelaySeconds);
}

void Bottle::Shake() {
    m_Shake.Play(engine::tween::ShakePosition(transform(), 0.3f, {20, 20, 20}, 50, 10, true));
}

}  // namespace Halvane::Game
