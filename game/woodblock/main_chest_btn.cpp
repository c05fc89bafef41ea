/*
 * Drives the chest button with two independent flags: one keeps a single tip bubble running per
 * tap, the other spaces out the shakes. Each flag is turned by the action it guards and turned
 * back by a delayed callback, a tween callback for the bubble and a timer for the shake.
 */
#include "game/woodblock/main_chest_btn.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/woodblock/countdown_text.h"

namespace Halvane::Game {

void MainChestBtn::Init() {
    if (engine::GameObject* bubble = m_Bubble.get()) {
        // The bubble is hidden by zero scale, not by being inactive, so a tap can grow it from
        // nothing.
        bubble->transform()->localScale({0, 0, 0});
        bubble->SetActive(true);
    }
    if (engine::Button* button = m_ChestBtn.get())
        button->onClick += engine::Delegate<void()>(this, &MainChestBtn::OnChestBtnClick);
    if (engine::ParticleSystem* fx = m_MoneyFX.get()) fx->gameObject()->SetActive(false);
}

void MainChestBtn::SetLeftTime(int time) {
    ShowCountdown(m_TimeText, time);
}

void MainChestBtn::OnChestBtnClick() {
    engine::GameObject* bubble = m_Bubble.get();
    // Without this check a second tap would start another sequence scaling the same bubble.
    if (isBubbleing || !bubble) return;
    isBubbleing = true;
    bubble->SetActive(true);
    engine::Transform* t = bubble->transform();
    // The bubble grows from 0 to 0.4 seconds, rests, and shrinks from 2 to 2.3. The flag is
    // cleared at 2, so taps count again once the shrinking starts.
    engine::tween::NewSequence()
        ->Insert(0, engine::tween::Scale(t, 1.0f, 0.4f)->SetEase(engine::tween::Ease::OutBack))
        ->Insert(kBubbleShown, engine::tween::Scale(t, 0.0f, 0.3f)->SetEase(engine::tween::Ease::InQuad))
        ->InsertCallback(kBubbleShown, engine::tween::TweenCallback(this, &MainChestBtn::BubbleDone))
        ->SetTarget(bubble);
}

void MainChestBtn::Update() {
    // The flag starts out true, so the first shake comes with the first Update.
    if (!isCanShakChest) return;
    isCanShakChest = false;
    if (engine::Button* button = m_ChestBtn.get()) {
        engine::tween::ShakePosition(button->transform(), kShakeSeconds, {5, 5, 0}, 10, 90, true)
            ->SetTarget(button->gameObject());
    }
    if (engine::ParticleSystem* fx = m_MoneyFX.get()) {
        fx->gameObject()->SetActive(true);
        fx->Play();
    }
    // The 3 seconds count from the start of the shake, which itself takes 0.5, leaving about 2.5
    // at rest.
    Keep(Velorn::TimerConnection(
        Velorn::Timer::S()->Post2Scale(Velorn::Run<int>(this, &MainChestBtn::AllowShake), kShakeEvery)));
}

}  // namespace Halvane::Game
