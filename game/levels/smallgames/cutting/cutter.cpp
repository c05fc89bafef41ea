#include "game/levels/smallgames/cutting/cutter.h"

#include <string>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/levels/smallgames/cutting/fly_cutters_mgr.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kPassDelaySeconds = 1.0f;
constexpr float kRebuildDelaySeconds = 0.5f;

}  // namespace

void Cutter::Init(Halvane::Game::FlyCuttersMgr* manager, bool obstacle) {
    FlyCuttersMgr = manager;
    if (m_Needle_1) m_Needle_1->gameObject()->SetActive(false);
    if (m_Needle_2) m_Needle_2->gameObject()->SetActive(false);
    engine::Image* shown = obstacle ? m_Needle_2.get() : m_Needle_1.get();
    if (shown) shown->gameObject()->SetActive(true);
    isTrigger = obstacle;
}

void Cutter::Move(engine::RectTransform* ball, int leftover, engine::Text* text, engine::GameObject* winFx) {
    isTrigger = true;
    engine::Ref<engine::RectTransform> ballRef = ball;
    engine::Ref<engine::Text> textRef = text;
    engine::Ref<engine::GameObject> fxRef = winFx;
    engine::tween::AnchorPosY(m_RectTransform.get(), ball->anchoredPosition().y, kFlightSeconds)
        ->OnComplete(engine::tween::TweenCallback::Guarded(this, [this, ballRef, leftover, textRef, fxRef] {
            if (ballRef) Stick(ballRef.get(), leftover, textRef.get(), fxRef.get());
        }));
}

void Cutter::Stick(engine::RectTransform* ball, int leftover, engine::Text* text, engine::GameObject* winFx) {
    // A knife that lands while a failed throw waits for the rebuild does not count: the board is
    // about to be made again, and it must not win it.
    if (FlyCuttersMgr && FlyCuttersMgr->isPause) return;
    transform()->SetParent(ball, true);
    transform()->SetAsFirstSibling();
    if (text) text->text = std::to_string(leftover);
    if (leftover != 0) return;
    if (winFx) winFx->SetActive(true);
    ball->gameObject()->SetActive(false);
    engine::Debug::Log("游戏成功");
    Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{false});
    Keep(Velorn::TimerConnection(
        Velorn::Timer::S()->Post2Scale(Velorn::Run<int>(this, &Cutter::SendPass), kPassDelaySeconds)));
}

void Cutter::SendPass(int) {
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

bool Cutter::InFlight() const {
    engine::Transform* parent = transform()->parent();
    return isTrigger && !(parent && parent->gameObject()->name() == "Ball");
}

void Cutter::OnTriggerEnter2D(engine::Collider2D*) {
    // One failure at a time: a second knife in flight during the pause waits for the rebuild.
    if (!InFlight() || (FlyCuttersMgr && FlyCuttersMgr->isPause)) return;
    Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{false});
    engine::Debug::Log("游戏失败");
    isTrigger = false;
    if (Halvane::Game::FlyCuttersMgr* game = FlyCuttersMgr.get()) {
        game->isPause = true;
        // The rebuild belongs to the game, not to this knife, which goes now.
        game->Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Really(
            Velorn::Run<int>(game, &Halvane::Game::FlyCuttersMgr::OnRebuild), kRebuildDelaySeconds)));
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace Halvane::Game
