#include "game/levels/smallgames/close_clock_manager.h"

#include <string>

#include "engine/core/random.h"
#include "framework/core/event_system.h"
#include "game/shell/event_id.h"

namespace Halvane::Game {
namespace {

constexpr int kFewestTaps = 4;
constexpr int kMostTaps = 6;

}  // namespace

void CloseClockManager::Start() {
    NeedClickCount = engine::Random::Range(kFewestTaps, kMostTaps + 1);
    if (m_RemainCountText) m_RemainCountText->text = std::to_string(NeedClickCount);
    Velorn::EventSystem::S()->Register(EventID::OnClickClock,
                                       Velorn::OnEvent(this, &CloseClockManager::OnClickClockMethod));
}

void CloseClockManager::OnClickClockMethod(int, const engine::ObjectArray&) {
    ++currentClickCount;
    if (m_RemainCountText) m_RemainCountText->text = std::to_string(NeedClickCount - currentClickCount);
    if (currentClickCount >= NeedClickCount) Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

void CloseClockManager::OnDestroy() {
    SmallGameMgrBase::OnDestroy();
    Velorn::EventSystem::S()->UnRegister(EventID::OnClickClock,
                                         Velorn::OnEvent(this, &CloseClockManager::OnClickClockMethod));
}

}  // namespace Halvane::Game
