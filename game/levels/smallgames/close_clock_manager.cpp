/*
 * Draws the tap target at the start, then lets each clock event drive both the counter and the
 * win, without holding a reference to the clock.
 */
#include "game/levels/smallgames/close_clock_manager.h"

#include <string>

#include "engine/core/random.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr int kFewestTaps = 4;
constexpr int kMostTaps = 6;

}  // namespace

void CloseClockManager::Start() {
    // The upper bound is exclusive, hence the + 1: Range(4, 7) can give 6.
    NeedClickCount = engine::Random::Range(kFewestTaps, kMostTaps + 1);
    if (m_RemainCountText) m_RemainCountText->text = std::to_string(NeedClickCount);
    Keep(
        Velorn::Listen(EventID::OnClickClock, Velorn::OnEvent(this, &CloseClockManager::OnClickClockMethod)));
}

void CloseClockManager::OnClickClockMethod(int, const engine::ObjectArray&) {
    ++currentClickCount;
    // With 5 taps needed, the third one leaves 2 on the counter.
    if (m_RemainCountText) m_RemainCountText->text = std::to_string(NeedClickCount - currentClickCount);
    if (currentClickCount >= NeedClickCount) Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
