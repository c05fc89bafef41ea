/*
 * Plays the hint once per activation. With the default ShowTime of 1 s, the hand starts down at 1
 * s, arrives at 1.5 s and the hint hides at 2 s.
 */
#include "game/levels/guide_click_answer_item.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kRestSeconds = 1;
}  // namespace

void GuideClickAnswerItem::OnEnable() {
    // The previous run left the hand at the bottom.
    if (GuideImg) GuideImg->anchoredPosition({topLocalPos.x, topLocalPos.y});
    StartCoroutine(ShowOnce(), "GuideClickAnswerItem.ShowOnce");
}

engine::Routine GuideClickAnswerItem::ShowOnce() {
    co_await engine::WaitForSeconds{ShowTime};
    if (GuideImg) engine::tween::LocalMoveY(GuideImg.get(), bottomLocalPos.y, kMoveSeconds);
    co_await engine::WaitForSeconds{kRestSeconds};
    // Hidden before the event goes out, so a listener that shows the hint again triggers OnEnable
    // anew.
    gameObject()->SetActive(false);
    Velorn::EventSystem::S()->Send(EventID::OnGuideClickAnswerItemHiddle);
}

}  // namespace Halvane::Game
