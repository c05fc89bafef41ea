/*
 * Handles a tap from start to end: the hint goes, the tap is recorded and reported, an effect is
 * left behind and the clock jumps. The same preference links the steps, since the tap writes it
 * and ShowHandMove, reached through RandomPos, reads it before starting the delayed hint.
 */
#include "game/levels/smallgames/clock.h"

#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr const char* kHandRoutine = "ShowHandMoveIE";
constexpr float kHandDelaySeconds = 2.0f;
constexpr float kEffectSeconds = 0.4f;
constexpr float kEffectGrowth = 1.6f;

}  // namespace

void Clock::Awake() {
    selfRT = engine::AsRectTransform(gameObject());
}

bool Clock::EverTapped() {
    return engine::PlayerPrefs::GetInt(kClickedKey, -1) != -1;
}

void Clock::OnPointerClick(engine::PointerEventData&) {
    if (HandMoveSkeletonImg) HandMoveSkeletonImg->SetActive(false);
    // Any value but -1 counts as tapped, so 0 is enough. It is written before RandomPos, or
    // ShowHandMove would start the hint again after this tap.
    engine::PlayerPrefs::SetInt(m_IsClickClockKey, 0);
    Velorn::EventSystem::S()->Send(EventID::OnClickClock);
    // The event may have ended the game and its scene.
    if (IsDestroyed()) return;
    // Must come before RandomPos, because the effect copies the clock's current position.
    PlayEffect();
    RandomPos();
}

void Clock::PlayEffect() {
    if (!ClockFX) return;
    engine::GameObject* effect = engine::GameObject::Instantiate(ClockFX.get(), ClockFXParent.get());
    effect->transform()->position(transform()->position());
    effect->transform()->localRotation(engine::Quaternion::identity());
    effect->SetActive(true);
    // The reference is tested when the tween ends, as the effect may be gone by then.
    engine::Ref<engine::GameObject> shown(effect);
    engine::tween::Scale(effect->transform(), kEffectGrowth, kEffectSeconds)
        ->OnComplete(engine::Delegate<void()>([shown] {
            if (shown) engine::Object::Destroy(shown.get());
        }));
}

void Clock::RandomPos() {
    if (selfRT && leftBottomImg && rightTopImg) {
        const engine::Vector2 left = leftBottomImg->anchoredPosition(),
                              right = rightTopImg->anchoredPosition();
        selfRT->anchoredPosition(
            {engine::Random::Range(left.x, right.x), engine::Random::Range(left.y, right.y)});
    }
    ShowHandMove();
}

void Clock::ShowHandMove() {
    // Stopping the pending wait first keeps repeated calls from stacking hints.
    StopCoroutine(kHandRoutine);
    if (engine::PlayerPrefs::GetInt(m_IsClickClockKey, -1) == -1)
        StartCoroutine(ShowHandMoveIE(), kHandRoutine);
}

engine::Routine Clock::ShowHandMoveIE() {
    co_await engine::WaitForSeconds{kHandDelaySeconds};
    if (HandMoveSkeletonImg) HandMoveSkeletonImg->SetActive(true);
}

}  // namespace Halvane::Game
